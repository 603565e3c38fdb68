#pragma once
// Picture paths come from replies: joined to the web host they must stay on it.
#include <QString>

namespace net {

// "http://" + host + path for a path that starts with "/"; any other path could
// name a host of its own ("@elsewhere/x", "elsewhere/x") and gives no address.
inline QString webAddress(const QString& host, const QString& path) {
  return path.startsWith('/') ? "http://" + host + path : QString();
}

}  // namespace net

namespace net {

// The plain web host of pictures and form pages, "host:port".
struct WebHost {
  QString myhost;
  QString base() const { return "http://" + myhost; }
  // A path from a reply on the web host; empty when the path would leave it.
  QString address(const QString& path) const { return webAddress(myhost, path); }
};

}  // namespace net
