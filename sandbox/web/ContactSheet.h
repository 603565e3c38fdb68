#pragma once
// Pages that show every drawn card picture as the client shows it, for looking at the art.
#include <QImage>
#include <QList>

namespace sandbox::art {

// The small pictures at the card lists' 1.35 scale, the large ones at the card details
// popup's scale, and the transaction pictures at the board's row scales; each picture
// goes through the JPEG encoding the web host serves, so its artefacts show too.
QList<QImage> contactSheets();

}  // namespace sandbox::art
