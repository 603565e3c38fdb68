/*
 * Cuts HTTP/1.x requests out of a growing byte buffer, keeping its place between calls. parse
 * first looks for the blank line ending the head, has parseHead check it and fill pending_, then
 * waits until bodyLength_ bytes of body are there. A complete request is removed from the buffer
 * and the state reset, so the caller can call again for the next one. A refusal does not reset the
 * state, so the caller must stop parsing, as HttpConnection does by closing.
 */
#include "HttpRequest.h"

namespace sandbox {
namespace {

bool isTokenChar(char c) {
  static const QByteArray extra = "!#$%&'*+-.^_`|~";
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || extra.contains(c);
}

bool isToken(const QByteArray& text) {
  if (text.isEmpty()) return false;
  for (char c : text)
    if (!isTokenChar(c)) return false;
  return true;
}

// Visible ASCII only: no spaces, no control bytes.
bool isTarget(const QByteArray& text) {
  if (text.isEmpty() || (text[0] != '/' && !text.startsWith("http://") && text != "*")) return false;
  for (char c : text)
    if (uchar(c) <= 0x20 || uchar(c) >= 0x7f) return false;
  return true;
}

bool hasToken(const QByteArray& list, const char* token) {
  for (const QByteArray& part : list.split(','))
    if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Where the head ends (the index just past its blank line), or -1.
qsizetype endOfHead(const QByteArray& buffer, qsizetype from) {
  // Starts at 1 at the earliest because the test looks one byte back. Lines may end in "\r\n" or a
  // bare "\n", also mixed.
  for (qsizetype i = std::max<qsizetype>(from, 1); i < buffer.size(); ++i) {
    if (buffer[i] != '\n') continue;
    if (buffer[i - 1] == '\n') return i + 1;
    if (buffer[i - 1] == '\r' && i >= 2 && buffer[i - 2] == '\n') return i + 1;
  }
  return -1;
}

}  // namespace

QByteArray HttpRequest::header(const QByteArray& name) const {
  // With a repeated header, the first one received wins.
  for (const auto& h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
  return {};
}

bool HttpRequest::closesConnection() const {
  const QByteArray connection = header("Connection");
  // HTTP/1.0 closes unless keep-alive is asked for; HTTP/1.1 stays open unless close is.
  if (version == "HTTP/1.0") return !hasToken(connection, "keep-alive");
  return hasToken(connection, "close");
}

HttpRequestParser::Result HttpRequestParser::parse(QByteArray& buffer, HttpRequest* request) {
  if (!headDone_) {
    // Blank lines before a request are allowed and skipped.
    qsizetype blank = 0;
    while (blank < buffer.size() && (buffer[blank] == '\r' || buffer[blank] == '\n')) ++blank;
    if (blank) {
      buffer.remove(0, blank);
      scanned_ = 0;
    }
    const qsizetype end = endOfHead(buffer, scanned_);
    if (end < 0) {
      // The next search resumes 3 bytes before the end, at 997 for a buffer of 1000. A blank line
      // split between two reads is still found, and a long head is not searched from the start
      // each time.
      scanned_ = std::max<qsizetype>(0, buffer.size() - 3);
      return buffer.size() > kMaxHeadBytes ? Result::HeadTooLarge : Result::NeedMore;
    }
    if (end > kMaxHeadBytes) return Result::HeadTooLarge;
    const Result head = parseHead(buffer.left(end));
    if (head != Result::Complete) return head;
    buffer.remove(0, end);
    // Kept across calls, so the head is not looked for again while the body is still arriving.
    headDone_ = true;
  }
  if (buffer.size() < bodyLength_) return Result::NeedMore;
  pending_.body = buffer.left(bodyLength_);
  // Bytes past the body stay in the buffer as the start of the next request.
  buffer.remove(0, bodyLength_);
  *request = std::move(pending_);
  reset();
  return Result::Complete;
}

HttpRequestParser::Result HttpRequestParser::parseHead(const QByteArray& head) {
  QList<QByteArray> lines = head.split('\n');
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  // The request line is not counted, so kMaxHeaders header lines are still accepted.
  if (lines.isEmpty() || lines.size() - 1 > kMaxHeaders) return Result::Malformed;

  const QList<QByteArray> parts = lines.front().split(' ');
  // Splitting at single spaces means a doubled space yields an empty extra part, and the line is
  // refused.
  if (parts.size() != 3 || !isToken(parts[0]) || !isTarget(parts[1])) return Result::Malformed;
  // Eight characters leave room for one minor digit: HTTP/1.2 passes here and gets 505 below,
  // while HTTP/2.0 is refused here with 400.
  if (!parts[2].startsWith("HTTP/1.") || parts[2].size() != 8) return Result::Malformed;
  if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0") return Result::UnsupportedVersion;
  pending_ = HttpRequest{};
  pending_.method = parts[0];
  pending_.target = parts[1];
  pending_.version = parts[2];

  QByteArray length;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    const qsizetype colon = line.indexOf(':');
    // A line folded onto the one before, or a name with spaces, is refused rather than guessed at.
    if (colon <= 0 || !isToken(line.left(colon))) return Result::Malformed;
    const QByteArray name = line.left(colon), value = line.mid(colon + 1).trimmed();
    if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
      // A repeated length is accepted if it agrees. With two different ones the end of the body,
      // and so the start of the next request, would be uncertain.
      if (!length.isEmpty() && length != value) return Result::Malformed;
      length = value;
    }
    // Bodies are cut by Content-Length alone, so a transfer encoding would leave the end of the
    // body unknown.
    if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) return Result::UnsupportedEncoding;
    pending_.headers.append({name, value});
  }
  bodyLength_ = 0;
  if (!length.isEmpty()) {
    // Twelve digits fit a 64-bit integer, so toLongLong() below cannot overflow. This test comes
    // before the digit check, so a longer value gets 413 whatever it contains.
    if (length.size() > 12) return Result::BodyTooLarge;
    for (char c : length)
      if (c < '0' || c > '9') return Result::Malformed;
    bodyLength_ = length.toLongLong();
    if (bodyLength_ > kMaxBodyBytes) return Result::BodyTooLarge;
  }
  return Result::Complete;
}

void HttpRequestParser::reset() {
  scanned_ = 0;
  headDone_ = false;
  bodyLength_ = 0;
  pending_ = HttpRequest{};
}

}  // namespace sandbox
