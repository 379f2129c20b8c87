/*
 * Sorts part of a string list in place with a recursive quicksort. Comparisons use upper-cased
 * copies made on each look, while swaps move the original texts, so their spelling survives.
 */
#include "common/records/SortStrings.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

#include <random>

namespace records {

namespace {

// A quicksort with a random pivot; the generator starts from the same seed at every
// sort, so the same input is always taken apart the same way.
class QuickSort {
public:
    explicit QuickSort(QStringList& list) : list_(list) {}

    void sort(int low, int high)
    {
        if (low >= high)
            return;
        if (high - low == 1) {
            if (key(low) > key(high))
                swap(low, high);
            return;
        }
        const double fraction = std::generate_canonical<double, 32>(random_);
        // The fraction is below 1, so the rounded offset runs from 0 to high - low; the chosen
        // pivot is parked at high, out of the way of the scans.
        swap(static_cast<int>(runtime::roundHalfEven(fraction * (high - low))) + low, high);
        const QString pivot = key(high);
        int lo = low;
        int hi = high;
        while (lo < hi) {
            // The lower scan must go first: where the two meet, the element is then above the
            // pivot or is the parked pivot itself, so the swap into high is right.
            while (lo < hi && key(lo) <= pivot)
                ++lo;
            while (lo < hi && key(hi) >= pivot)
                --hi;
            if (lo < hi)
                swap(lo, hi);
        }
        swap(lo, high);
        if (lo - low < high - lo) {
            sort(low, lo - 1);
            sort(lo + 1, high);
        } else {
            sort(lo + 1, high);
            sort(low, lo - 1);
        }
    }

private:
    QString key(int index) const { return runtime::upper(list_.at(index)); }
    void swap(int a, int b) { SwapValues(list_[a], list_[b]); }

    QStringList& list_;
    std::minstd_rand random_;
};

}  // namespace

void SortStrings(QStringList& list, int low, int high)
{
    QuickSort(list).sort(low, high);
}

void SwapValues(QString& a, QString& b)
{
    a.swap(b);
}

}  // namespace records
