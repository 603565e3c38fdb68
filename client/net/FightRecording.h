#pragma once
// Recording a fight as the fight server sent it, and playing a recording back
// through the same byte seam and dispatcher with no server. A recording is
// text, one event a line: its kind, the milliseconds of application time since
// its connection was asked for, and for bytes their Base64:
//   connect 0 127.0.0.1 8082
//   connected 3
//   release 0 MTc=             (the catalogue release the pictures and names came from)
//   player 4 Nw==              (the user id of the authentication line, never its password)
//   sent 20 cGxheWVyc3w=
//   data 15 eyJyZXR0eXBlIjoicGFzc3dvcmQiLCJwYXNzd29yZCI6Im9rIn18Cg==
//   closed 9120
// A file may hold several connections, each starting with its connect line.
#include "platform/ByteChannel.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace net {

struct RecordedEvent {
  enum Kind { Connect, Connected, Release, Player, Sent, Data, Closed, Error } kind = Data;
  qint64 atMs = 0;
  // Sent or received; the reason of an error; "host port" of a connect; the user id of a player; a release tag.
  QByteArray bytes;
};

class ByteRecording {
 public:
  static QByteArray line(const RecordedEvent& event);
  // The events of a recording in order; lines that cannot be read are skipped.
  static QList<RecordedEvent> parse(const QByteArray& text);
  // Split at every connect event.
  static QList<QList<RecordedEvent>> connections(const QList<RecordedEvent>& events);
};

// Passes everything through to another channel and writes each event to a file
// as it happens, so that a run that ends abruptly keeps what it had.
class RecordingByteChannel : public platform::ByteChannel {
  Q_OBJECT
 public:
  // releaseTag: the catalogue release of the fight about to start.
  RecordingByteChannel(std::unique_ptr<platform::ByteChannel> inner, const QString& file,
                       std::function<QString()> releaseTag = {});
  ~RecordingByteChannel() override;
  bool recording() const { return file_.isOpen(); }

  void connectTo(const QString& host, quint16 port) override;
  bool isOpen() const override { return inner_->isOpen(); }
  bool write(const QByteArray& bytes) override;
  void close() override { inner_->close(); }

 private:
  void record(RecordedEvent::Kind kind, const QByteArray& bytes = {});

  std::unique_ptr<platform::ByteChannel> inner_;
  QFile file_;
  std::function<QString()> releaseTag_;
  qint64 startedAt_ = 0;
};

// Plays a recording: each connectTo starts its next connection, whose events
// come at their recorded times; what the client writes goes nowhere.
class ReplayByteChannel : public platform::ByteChannel {
  Q_OBJECT
 public:
  explicit ReplayByteChannel(const QByteArray& recording);
  ~ReplayByteChannel() override;
  struct Connection {
    QString host;
    quint16 port = 0;
    QByteArray userid;    // the authentication line's
    QByteArray release;   // the catalogue release
    QByteArray received;  // everything the server sent on it
  };
  // The next connection to be played; false when none is left.
  bool nextConnection(Connection* out) const;
  int connectionsLeft() const { return int(connections_.size()); }

  void connectTo(const QString& host, quint16 port) override;
  bool isOpen() const override { return open_; }
  bool write(const QByteArray& bytes) override;
  void close() override;

  QList<QByteArray> writes;  // what the client wrote, for tests

 signals:
  // The last event of the current connection has been played.
  void played();

 private:
  void cancel();
  void playDue();
  void play(const RecordedEvent& event);

  QList<QList<RecordedEvent>> connections_;
  QList<RecordedEvent> current_;
  qsizetype next_ = 0;
  qint64 startedAt_ = 0;
  int timer_ = 0;
  unsigned generation_ = 0;
  bool open_ = false;
};

}  // namespace net
