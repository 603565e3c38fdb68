#pragma once
// Which equipment slots an item type may go into.
#include <QString>
#include <QStringList>

namespace sandbox {

// The slot kind of an item type ("head", "arm", "finger", ...); empty when it cannot be equipped.
QString slotKind(const QString& itemType);
// The full slot keys of a kind: "arm" -> {"erarm", "elarm"}; a single-slot kind -> {"e" + kind}.
QStringList slotsOfKind(const QString& kind);

}  // namespace sandbox
