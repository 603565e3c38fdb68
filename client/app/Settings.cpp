/*
 * Keeps apiHostHeader in step with apipath unless the base has no host.
 */
#include "Settings.h"

#include <QUrl>

void Settings::setApi(const QString& base) {
  apipath = base;
  const QUrl url(base);
  if (!url.host().isEmpty())
    apiHostHeader = url.port() > 0 ? QString("%1:%2").arg(url.host()).arg(url.port()) : url.host();
}
