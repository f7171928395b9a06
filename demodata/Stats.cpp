/*
 * Turns season counts into rounded integer rates and prints them in box-score form.
 */
#include "demodata/Stats.h"

int BattingLine::averageThousandths() const
{
    // 150 hits in 523 at-bats gives 150000 / 523, about 287, printed as .287.
    return roundedRatio(qint64(hits) * 1000, atBats);
}

int PitchingLine::eraHundredths() const
{
    // 9 * ER / (outs / 3), in hundredths.
    return roundedRatio(qint64(earnedRuns) * 2700, outs);
}

int PitchingLine::whipHundredths() const
{
    return roundedRatio(qint64(hits + walks) * 300, outs);
}

QString averageText(int thousandths)
{
    if (thousandths >= 1000)
        return QString::number(thousandths / 1000) + '.' + QString::number(thousandths % 1000).rightJustified(3, '0');
    return '.' + QString::number(thousandths).rightJustified(3, '0');
}

QString hundredthsText(int hundredths)
{
    // 345 prints 3.45; 5 prints 0.05.
    return QString::number(hundredths / 100) + '.' + QString::number(hundredths % 100).rightJustified(2, '0');
}

QString inningsText(int outs)
{
    const int thirds = outs % 3;
    // 550 outs are 183 innings and one out, printed 183.1; 549 prints 183.
    return thirds == 0 ? QString::number(outs / 3) : QString::number(outs / 3) + '.' + QString::number(thirds);
}
