#include "LogRedaction.h"

#include <QRegularExpression>

namespace platform {
namespace {

QtMessageHandler previousHandler = nullptr;

const QString kMask = QStringLiteral("<hidden>");

void writeRedacted(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if ((type == QtDebugMsg || type == QtInfoMsg) && LogRedaction::isSilenced(context.category)) return;
  // Qt hands back its default handler when none was installed before.
  if (previousHandler) previousHandler(type, context, LogRedaction::redact(message));
}

}  // namespace

bool LogRedaction::isSilenced(const char* category) {
  if (!category) return false;
  const QByteArrayView name(category);
  return name.startsWith("qt.network") || name.startsWith("qt.httpserver");
}

QString LogRedaction::redact(const QString& message) {
  // Each secret by where it stands or by its own shape: a bearer token after
  // "Bearer" or under "bearer"; the identity (six digits of a date, ten of A-Z
  // 0-9) anywhere, also in "/gettoken/" and "uuid="; a one-game password (32
  // hex digits) anywhere, also under "pwd".
  static const QRegularExpression patterns[] = {
      QRegularExpression(QStringLiteral("(Bearer\\s+)[^\\s\"',;)]+"), QRegularExpression::CaseInsensitiveOption),
      QRegularExpression(QStringLiteral("(\"(?:bearer|pwd)\"\\s*:\\s*\")[^\"]*")),
      QRegularExpression(QStringLiteral("(/gettoken/)[^\\s\"'?#]+")),
      QRegularExpression(QStringLiteral("((?:uuid|UUID)=)[^&\\s\"']+")),
      QRegularExpression(QStringLiteral("()\\b\\d{6}[A-Z0-9]{10}\\b")),
      QRegularExpression(QStringLiteral("()\\b[0-9A-Fa-f]{32}\\b")),
  };
  QString text = message;
  for (const QRegularExpression& p : patterns) text.replace(p, QStringLiteral("\\1") + kMask);
  return text;
}

void LogRedaction::install() { previousHandler = qInstallMessageHandler(writeRedacted); }

}  // namespace platform
