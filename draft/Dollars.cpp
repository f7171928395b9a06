/*
 * Prices one side of the pool in cents. It first counts the drafted entries and sums their values,
 * then derives one rate of cents per point of value above replacement. Each drafted entry's exact
 * price is rounded down, and the cents still owed are dealt out by largest fraction. Undrafted
 * entries are priced at the same rate but rounded to the nearest cent, and they take no part in
 * the total.
 */
#include "draft/Dollars.h"

#include <algorithm>
#include <cmath>

QVector<Cents> DollarShare::share(const QVector<Entry> &entries, Cents money, Cents minimumBid)
{
    int drafted = 0;
    double draftedValue = 0;
    for (const Entry &entry : entries)
        if (entry.drafted) {
            ++drafted;
            draftedValue += entry.aboveReplacement;
        }
    // The money beyond the minimum bids, e.g. 26000 cents, 2 drafted and a 100-cent minimum leave
    // 25800.
    const double aboveMinimum = double(money - minimumBid * drafted);
    // When no drafted player stands above replacement, they share the money equally.
    const bool equalShares = draftedValue <= 0;
    // Continuing the example, values 30 and 10 give 645 cents a point, so the two are priced 19450
    // and 6550 cents.
    const double perValue = equalShares ? 0 : aboveMinimum / draftedValue;
    const double equalShare = drafted > 0 ? aboveMinimum / drafted : 0;

    QVector<Cents> cents(entries.size());
    QVector<double> fractions(entries.size());
    QVector<int> draftedEntries;
    Cents handedOut = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const double exact = double(minimumBid) +
                             (equalShares && entries[i].drafted ? equalShare : entries[i].aboveReplacement * perValue);
        if (!entries[i].drafted) {
            // Rounded to the nearest cent; a value below replacement prices him under the minimum
            // bid.
            cents[i] = std::llround(exact);
            continue;
        }
        cents[i] = Cents(std::floor(exact));
        fractions[i] = exact - double(cents[i]);
        handedOut += cents[i];
        draftedEntries << i;
    }
    if (draftedEntries.isEmpty())
        return cents;
    // Largest fractions first; the cents left (fewer than the drafted, but
    // for rounding of the floating sums, either way) go round in that order.
    std::stable_sort(draftedEntries.begin(), draftedEntries.end(),
                     [&](int a, int b) { return fractions[a] > fractions[b]; });
    Cents left = money - handedOut;
    // Each turn moves one cent. A surplus goes out from the largest fraction down and a shortfall
    // comes back from the smallest up, wrapping round the list by the modulo until nothing is
    // left.
    for (qsizetype turn = 0; left != 0; ++turn) {
        const int step = left > 0 ? 1 : -1;
        const qsizetype n = draftedEntries.size();
        const int entry = step > 0 ? draftedEntries[turn % n] : draftedEntries[n - 1 - turn % n];
        cents[entry] += step;
        left -= step;
    }
    return cents;
}
