#pragma once
// The pictures at both ends of a pending transaction's row on the fight board.
#include <QImage>
#include <QString>

namespace sandbox::art {

// Any name gives a picture; "small." names are 60 x 60, "large." ones 200 x 200, others 100 x 100.
QImage transactionPicture(const QString& name);

}  // namespace sandbox::art
