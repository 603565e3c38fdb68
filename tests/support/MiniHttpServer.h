#pragma once
// A tiny HTTP/1.1 server on loopback for tests: serves canned replies by request
// target, answers 404 otherwise, and records every request it received.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

class MiniHttpServer : public QObject {
  Q_OBJECT
 public:
  struct Request {
    QByteArray method;
    QByteArray target;                             // path and query, as sent
    QList<QPair<QByteArray, QByteArray>> headers;  // in the order sent
    QByteArray body;
    QByteArray header(const QByteArray& name) const;  // first one, case-insensitive
    int headerCount(const QByteArray& name) const;
  };

  explicit MiniHttpServer(QObject* parent = nullptr);
  bool listen();  // on an ephemeral loopback port
  quint16 port() const;
  QString baseUrl() const;  // "http://127.0.0.1:<port>"

  // target is matched exactly ("/image/itemmin/5.jpg?17"); replaces an earlier route.
  void serve(const QByteArray& target, const QByteArray& body, int status = 200,
             const QByteArray& contentType = "application/octet-stream");
  void forget(const QByteArray& target);

  int requestCount() const { return requests_.size(); }
  int requestCount(const QByteArray& target) const;
  const QList<Request>& requests() const { return requests_; }

 signals:
  void requestReceived();

 private:
  struct Route {
    int status;
    QByteArray body;
    QByteArray contentType;
  };
  void onConnection();
  void handle(class QTcpSocket* socket);

  QTcpServer server_;
  QHash<QByteArray, Route> routes_;
  QList<Request> requests_;
};

// A loopback port on which nothing listens (a refused connection).
quint16 unusedLoopbackPort();
