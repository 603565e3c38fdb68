#pragma once
// Diagnostics of the API client and the fight connection; debug output is off
// unless enabled by QT_LOGGING_RULES. Tokens, passwords and device identities
// are never written.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApi)
Q_DECLARE_LOGGING_CATEGORY(lcFight)
