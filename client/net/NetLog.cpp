/*
 * Defines the two log categories, both starting at info level.
 */
#include "NetLog.h"

Q_LOGGING_CATEGORY(lcApi, "card.net.api", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFight, "card.net.fight", QtInfoMsg)
