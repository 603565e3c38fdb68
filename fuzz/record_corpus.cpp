// Records the seed corpora from a real sandbox on loopback: the game API's
// replies to the calls the client makes, and the byte stream of one whole
// fight against the computer as the fight server sent it over TCP, with the
// client's questions asked after every refresh as the client asks them.
//   fuzz_record_corpus OUTDIR   writes OUTDIR/json/*, OUTDIR/fight_stream/*,
//   OUTDIR/fight_client/* (the same fight, longer slices) and
//   OUTDIR/startup_replies/* (each start-up reply after the byte that picks its handler)
#include "Sandbox.h"
#include "rules/ComputerPlayer.h"

#include <QDir>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

// Runs the event loop until done() holds, and returns false once a check finds more than ms
// milliseconds gone. The sandbox answers from this same event loop, so a wait that did not process
// events would keep the awaited reply from being sent.
bool waitUntil(const std::function<bool()>& done, int ms = 10000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// Makes the asynchronous request look like a plain call by waiting for it to finish. The HTTP
// status is not looked at, so an error page is returned as a body too; an empty token sends no
// Authorization header.
QByteArray get(QNetworkAccessManager& net, const QString& url, const QString& token = {}) {
  QNetworkRequest request{QUrl(url)};
  if (!token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
  QNetworkReply* reply = net.get(request);
  waitUntil([reply] { return reply->isFinished(); });
  const QByteArray body = reply->readAll();
  reply->deleteLater();
  return body;
}

// Seeds are committed: the recording sandbox's bearer token and one-game
// password are replaced by zeros of the same length.
QByteArray masked(const QByteArray& bytes) {
  // Group 1 keeps the key and the opening quote, group 2 is the value to hide: "pwd":"ab12"
  // becomes "pwd":"0000". Only string values match.
  static const QRegularExpression secret("(\"(?:bearer|pwd)\"\\s*:\\s*\")([^\"]*)\"");
  QString text = QString::fromUtf8(bytes);
  QRegularExpressionMatchIterator it = secret.globalMatch(text);
  // Last match first: the offsets were taken from the unchanged text, and a replacement near the
  // end cannot move those of the matches before it.
  QList<QRegularExpressionMatch> found;
  while (it.hasNext()) found.prepend(it.next());
  for (const QRegularExpressionMatch& m : found)
    text.replace(m.capturedStart(2), m.capturedLength(2), QString(m.capturedLength(2), '0'));
  return text.toUtf8();
}

// Masking happens here, so callers pass the bytes as received. A failed open or a short write is
// reported on stderr and the recording goes on with the next seed.
void save(const QString& dir, const QString& name, const QByteArray& raw) {
  const QByteArray bytes = masked(raw);
  QDir().mkpath(dir);
  QFile file(dir + "/" + name);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
}

// The fight connection of seat 1, played by the computer's choices.
class RecordedFight {
 public:
  // Connects to the port named in the pending game, signs in with the user id, a slash and the
  // game's password, then waits for the first line back so that play() starts after the sign-in
  // reply.
  RecordedFight(sandbox::Sandbox& server, const Json& pending, qint64 userId)
      : server_(server), idg_(pending.value("idg", qint64(0))) {
    // The one place that fills stream_ and lines_. TCP may split a line over several reads: its
    // first part adds bytes but no count, so lines_ stays equal to the line feeds in stream_.
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
      const QByteArray bytes = socket_.readAll();
      lines_ += bytes.count('\n');
      stream_ += bytes;
    });
    socket_.connectToHost("127.0.0.1", quint16(pending.value("port", 0)));
    waitUntil([this] { return socket_.state() == QAbstractSocket::ConnectedState; });
    socket_.write(QByteArray::number(userId) + "/" + QByteArray::fromStdString(pending.value("pwd", "")));
    awaitLines(1);
  }

  // Plays until the fight ends; returns every byte received.
  QByteArray play(int maxSteps) {
    ask("players|");
    for (const char* c : {"status|", "OP|", "myready|", "myinused|", "yourinused|", "ontrans|", "getplayable|"}) ask(c);
    for (int step = 0; step < maxSteps; ++step) {
      // Moves are made on the server, not over the socket, which carries questions only. Seat 2 is
      // tried when seat 1 had nothing to do, and the fight's time moves on only when neither
      // acted.
      server_.arrangeFight(idg_, [this](sandbox::FightRules& r) {
        if (!one_.act(r) && !two_.act(r)) r.advance(1000);
      });
      const Json refresh = firstPiece(ask("refreshme|"));
      // A refresh with a victory ends the recording before any further question; otherwise
      // maxSteps bounds it.
      if (refresh.contains("victory")) break;
      // The flag's name is also the command that fetches its list: "OP":1 leads to the question
      // "OP|". Lists whose flag is not 1 are not asked for again.
      for (const char* flag : {"OP", "myready", "myinused", "yourinused"}) {
        if (refresh.value(flag, 0) != 1) continue;
        const Json list = firstPiece(ask(QByteArray(flag) + "|"));
        if (QByteArray(flag) == "yourinused") ask("getplayable|");
        // Card details are asked on steps 0, 7, 14 and so on, and then only if the refresh flagged
        // the hand.
        if (QByteArray(flag) == "myready" && step % 7 == 0) askAboutFirstCard(list.value("myready", Json()));
      }
      ask("status|");
      ask("ontrans|");
    }
    return stream_;
  }

 private:
  // The target is counted from the lines already in. Nothing between a write and this call runs
  // the event loop, so the reply cannot be counted before the target is set.
  void awaitLines(int more) {
    const qsizetype want = lines_ + more;
    waitUntil([&] { return lines_ >= want; });
  }
  // Writes a command that gets one line back; returns that line.
  QByteArray ask(const QByteArray& command) {
    // Marks the end of the stream before writing, so the result is what arrived after the command.
    // Should several lines come in one read, all of them are returned.
    const qsizetype from = stream_.size();
    socket_.write(command);
    awaitLines(1);
    return stream_.mid(from);
  }
  // Parses what stands before the first bar: {"OP":1}| gives the object. Without a bar the result
  // is null, and text that is not JSON gives a discarded value instead of an exception.
  static Json firstPiece(const QByteArray& line) {
    const qsizetype bar = line.indexOf('|');
    return bar < 0 ? Json() : Json::parse(line.left(bar).toStdString(), nullptr, false);
  }
  // An empty hand, or one that is not a list of objects, asks nothing. For a dbid of 12 it sends
  // "getitem/12|" with the bare number, then "getplayanim/I12/I1/I2|" with the prefix.
  void askAboutFirstCard(const Json& hand) {
    if (!hand.is_array() || hand.empty() || !hand[0].is_object()) return;
    const QByteArray name = "I" + QByteArray::fromStdString(hand[0].value("dbid", Json(0)).dump());
    ask("getitem/" + name.mid(1) + "|");
    ask("getplayanim/" + name + "/I1/I2|");
  }

  sandbox::Sandbox& server_;
  qint64 idg_;
  QTcpSocket socket_;
  QByteArray stream_;
  qsizetype lines_ = 0;
  sandbox::ComputerPlayer one_{1}, two_{2};
};

// A few consecutive lines from across the stream, each slice a seed.
void saveStream(const QString& dir, const QByteArray& stream, int files, int linesPerFile) {
  const QList<QByteArray> lines = stream.split('\n');
  const qsizetype usable = lines.size() - 1;  // after the last line feed: nothing
  for (int f = 0; f < files; ++f) {
    // Starts are spread evenly, except that the last slice is moved to the end so the fight's
    // closing lines are covered. With 300 lines, 30 files and 4 lines each, the starts are 0, 10,
    // 20 up to 280, then 296 instead of 290.
    const qsizetype first = f == files - 1 ? usable - linesPerFile : usable * f / files;
    QByteArray slice;
    // The bounds matter for a stream shorter than one slice: a negative start becomes 0 and the
    // end stops at the last whole line.
    for (qsizetype i = std::max<qsizetype>(first, 0); i < std::min(usable, first + linesPerFile); ++i)
      slice += lines[i] + "\n";
    save(dir, QString("stream-%1").arg(f, 2, 10, QChar('0')), slice);
  }
}

// One piece of every kind of message, the longest of its kind.
void saveMessages(const QString& dir, const QByteArray& stream) {
  std::map<std::string, QByteArray> longest;
  for (const QByteArray& line : stream.split('\n'))
    for (const QByteArray& piece : line.split('|')) {
      // Bars and line feeds leave empty pieces behind; these fail to parse, are no objects, and
      // are skipped.
      const Json m = Json::parse(piece.toStdString(), nullptr, false);
      if (!m.is_object()) continue;
      // The kind becomes part of the file name, so the suffixes keep variants apart: a message
      // without rettype but with both fields is filed as "none-victory-animlist".
      std::string kind = m.value("rettype", "none");
      if (m.contains("victory")) kind += "-victory";
      if (m.contains("animlist")) kind += "-animlist";
      // A new kind starts with an empty entry, so its first piece always gets in; on equal length
      // the earlier piece stays.
      if (piece.size() > longest[kind].size()) longest[kind] = piece;
    }
  for (const auto& [kind, piece] : longest) save(dir, QString::fromStdString("fight-" + kind + ".json"), piece);
}

}  // namespace

int main(int argc, char** argv) {
  // Must be set before the application object exists, since Qt picks its platform plugin while
  // constructing it. No display is then needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);

  sandbox::Options options;
  // Port 0 takes free ports, so a recording does not clash with a sandbox already running. The
  // real numbers are read back from the server and, for the fight, from the pending game.
  options.apiPort = options.webPort = options.fightPort = 0;
  options.seed = 11;
  sandbox::Sandbox server(options);
  const qint64 user = server.createAccount("DEV-FUZZ-CORPUS", "Corpus");
  if (user <= 0 || !server.start()) {
    std::fprintf(stderr, "sandbox did not start: %s\n", qPrintable(server.errorText()));
    return 1;
  }
  // A player's first fight follows the tutorial's script: give it up and record the next.
  const qint64 tutorial = server.startComputerGame(user);
  server.arrangeFight(tutorial, [](sandbox::FightRules& r) { r.giveUp(1); });
  server.startComputerGame(user);

  QNetworkAccessManager net;
  const QString api = QString("http://127.0.0.1:%1/V1").arg(server.apiPort());
  const QString jsonDir = out + "/json";
  save(jsonDir, "web-session.json",
       get(net, QString("http://127.0.0.1:%1/welcome/getinfos?s=null").arg(server.webPort())));
  const QByteArray tokenReply = get(net, api + "/gettoken/DEV-FUZZ-CORPUS");
  save(jsonDir, "api-gettoken.json", tokenReply);
  const QString token =
      QString::fromStdString(Json::parse(tokenReply.toStdString(), nullptr, false).value("bearer", ""));

  // The catalogue cut to its first items: a seed, not a load.
  Json catalogue = Json::parse(get(net, api + "/items/list/?full=1&lg=en", token).toStdString(), nullptr, false);
  // Catalogues of three items or fewer are left whole, and a reply without an item list is saved
  // as it parsed.
  if (catalogue.contains("items") && catalogue["items"].is_array() && catalogue["items"].size() > 3)
    catalogue["items"].erase(catalogue["items"].begin() + 3, catalogue["items"].end());
  save(jsonDir, "api-items-list.json", QByteArray::fromStdString(catalogue.dump()));

  const QList<QPair<QString, QString>> calls = {{"welcome", "/welcome/"},
                                                {"users", "/users/?id=me"},
                                                {"persos", "/persos/?id=me"},
                                                {"players", "/persos/players/?id=2"},
                                                {"libraries", "/libraries/?id=me"},
                                                {"decks", "/decks/?id=me"},
                                                {"equipment", "/decks/equipment/?id=me"},
                                                {"equipable", "/decks/equipable/?id=me"},
                                                {"markets", "/markets/?id=me"},
                                                {"requests", "/games/requests/?id=me"},
                                                {"worldmaps", "/worldmaps/?id=me"},
                                                {"checkresults", "/games/checkresults/?id=me"}};
  for (const auto& [name, path] : calls) save(jsonDir, "api-" + name + ".json", get(net, api + path, token));

  // The start-up chain's replies, each after its handler's byte (see startup_replies.cpp).
  const QString startupDir = out + "/startup_replies";
  // These numbers must match the case labels in LLVMFuzzerTestOneInput: 2, for example, sends the
  // catalogue to getDbComplete.
  const QList<QPair<char, QString>> startup = {{0, "web-session.json"},
                                               {1, "api-welcome.json"},
                                               {2, "api-items-list.json"},
                                               {3, "api-gettoken.json"},
                                               {4, "api-users.json"}};
  for (const auto& [handler, name] : startup) {
    // Reads the saved file back rather than asking again, so the secrets are already masked; a
    // reply that was not written is skipped. The leading bytes 0 to 4 are valid UTF-8 and pass
    // through masked() unchanged.
    QFile reply(jsonDir + "/" + name);
    if (reply.open(QIODevice::ReadOnly)) save(startupDir, name, QByteArray(1, handler) + reply.readAll());
  }

  const QByteArray games = get(net, api + "/games/?id=me", token);
  save(jsonDir, "api-games.json", games);
  // The fight connection takes its game id, port and password from this object, so without it
  // there is nothing to record.
  const Json pending = Json::parse(games.toStdString(), nullptr, false).value("gamespending", Json());
  if (!pending.is_object()) {
    std::fprintf(stderr, "no pending game\n");
    return 1;
  }
  RecordedFight fight(server, pending, user);
  const QByteArray stream = fight.play(4000);
  // One recording is cut twice: 30 slices of 4 lines, then 12 slices of 40.
  saveStream(out + "/fight_stream", stream, 30, 4);
  saveStream(out + "/fight_client", stream, 12, 40);
  saveMessages(jsonDir, stream);
  std::printf("recorded %lld bytes in %lld lines\n", qlonglong(stream.size()), qlonglong(stream.count('\n')));
  return 0;
}
