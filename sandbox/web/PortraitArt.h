#pragma once
// Character portraits and avatars, and the small transaction pictures.
#include <QImage>
#include <QString>

namespace sandbox::art {

inline constexpr QSize kPortraitSize{200, 190};
inline constexpr int kPortraitCount = 39;

// n 1..39: a face of its own, the same every time.
QImage portrait(int n);
// Any name gives a picture; "small." names are 60 x 60, "large." ones 200 x 200, others 100 x 100.
QImage transactionPicture(const QString& name);

}  // namespace sandbox::art
