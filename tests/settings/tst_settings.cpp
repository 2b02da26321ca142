#include "module1.h"

#include <QTest>

class tst_settings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void placeholder() { QCOMPARE(lumora::Module1::Settings().imageCount(), 0); }
};

QTEST_GUILESS_MAIN(tst_settings)
#include "tst_settings.moc"
