// Which replies answer requests written before the player's last move: counted
// per kind against what was written, as the fight server answers in order.
#include "net/MoveBarrier.h"

#include <QtTest>

class NetMoveBarrier : public QObject {
  Q_OBJECT
 private slots:
  // Steps: "> text" written, "< rettype" received, "reset" a new connection.
  // held: for each reply in order, H when it answers a request of before the move.
  void repliesOfBeforeTheMoveAreHeld_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("held");
    QTest::newRow("before, then after") << QStringList{"> status|myready|", "> trydblclk/I11|", "> myready|",
                                                       "< status",          "< myready",        "< myready",
                                                       "< status"}
                                        << "HH--";
    QTest::newRow("a move and a request in one write")
        << QStringList{"> myinused|", "> goskipnext|myinused|", "< myinused", "< myinused"} << "H-";
    QTest::newRow("VS answers players") << QStringList{"> players|", "> useitem/I1/I2|", "< VS", "< players"} << "H-";
    QTest::newRow("no move, nothing held") << QStringList{"> status|", "< status"} << "-";
    QTest::newRow("a kind never asked neither held nor ending the wait")
        << QStringList{"> status|", "> passer|", "< getitem", "< status"} << "-H";
    QTest::newRow("the authentication line counts for nothing")
        << QStringList{"> 7/secret", "> status|", "> next|", "< status"} << "H";
    QTest::newRow("the first fresh reply ends the wait for all")
        << QStringList{"> status|ontrans|", "> killme|", "> status|", "< status", "< status", "< ontrans"} << "H--";
    QTest::newRow("a second move waits again")
        << QStringList{"> status|", "> next|",   "> status|", "< status",  "< status",
                       "> status|", "> passer|", "< status",  "> status|", "< status"}
        << "H-H-";
    QTest::newRow("a new connection forgets") << QStringList{"> status|", "> next|", "reset", "< status"} << "-";
  }
  void repliesOfBeforeTheMoveAreHeld() {
    QFETCH(QStringList, steps);
    QFETCH(QString, held);
    net::MoveBarrier barrier;
    QString got;
    for (const QString& step : steps) {
      if (step == "reset")
        barrier.reset();
      else if (step.startsWith("> "))
        barrier.written(step.mid(2).toUtf8());
      else
        got += barrier.received(step.mid(2).toStdString()) ? 'H' : '-';
    }
    QCOMPARE(got, held);
  }
};

QTEST_MAIN(NetMoveBarrier)
#include "net_move_barrier.moc"
