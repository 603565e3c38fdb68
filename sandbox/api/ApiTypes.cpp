/*
 * Reads request variables as text or ids, with 0 standing for every id that cannot be used.
 */
#include "ApiTypes.h"

namespace sandbox {

QString ApiRequest::value(const QString& name) const {
  // A form variable that is present but empty still hides the query's one.
  if (form.hasQueryItem(name)) return form.queryItemValue(name, QUrl::FullyDecoded);
  return query.queryItemValue(name, QUrl::FullyDecoded);
}

qint64 ApiRequest::ownId() const {
  const QString id = value("id");
  if (id == QLatin1String("me")) return userId;
  bool ok = false;
  const qint64 number = id.toLongLong(&ok);
  // For player 7, "7" gives 7, while "8" and "abc" both give 0.
  return ok && number == userId ? userId : 0;
}

qint64 ApiRequest::positive(const QString& name) const {
  bool ok = false;
  const qint64 number = value(name).trimmed().toLongLong(&ok);
  return ok && number > 0 ? number : 0;
}

}  // namespace sandbox
