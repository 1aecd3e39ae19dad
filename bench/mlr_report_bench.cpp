// Benchmark of the multiple regression report at the data set's limits: 5,000 rows of an outcome
// and 10 predictors, as the entry screen keeps them (cells of text), linear and logistic, with ten
// numeric predictors and with six numeric and four categorical ones of eight levels. The whole
// report (the cells read as numbers and levels, the check, the fit, both views) written to a
// printing sink as F4 and the command line write it, within 20 ms each.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "bench/bench_timing.h"
#include "report/mlr_report.h"
#include "report/report_sink.h"
#include "store/mlr_data.h"

namespace {

void put(char* cell, const std::string& text) {
    std::memset(cell, ' ', store::mlr_cell_width);
    std::memcpy(cell, text.data(), std::min<std::size_t>(text.size(), store::mlr_cell_width));
    cell[store::mlr_cell_width] = '\0';
}

std::string number(double v, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// `categorical` of the 10 predictors of eight levels, the rest normal with two decimals; the
// outcome linear in them with normal noise, or 0 and 1 logistic in them.
std::unique_ptr<store::mlr_data> data_set(int categorical, bool logistic) {
    auto set = std::make_unique<store::mlr_data>();
    store::mlr_data_clear(*set);
    std::mt19937 random(20240611);
    std::normal_distribution<double> normal;
    std::uniform_int_distribution<int> level(0, 7);
    std::uniform_real_distribution<double> uniform;
    const char* levels[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel"};
    put(set->names[0], logistic ? "Event" : "Outcome");
    for (int c = 1; c <= store::mlr_predictor_limit; ++c)
        put(set->names[c], std::string("x").append(std::to_string(c)));
    for (int r = 0; r < store::mlr_row_limit; ++r) {
        double eta = -0.4;
        for (int c = 1; c <= store::mlr_predictor_limit; ++c) {
            if (c > store::mlr_predictor_limit - categorical) {
                int l = level(random);
                put(set->cells[c][r], levels[l]);
                eta += 0.08 * l - 0.3;
            } else {
                double x = std::round((50 + 10 * normal(random)) * 100) / 100;
                put(set->cells[c][r], number(x, 2));
                eta += 0.02 * (c % 3 - 1) * (x - 50);
            }
        }
        double y = logistic ? (uniform(random) < 1 / (1 + std::exp(-eta)) ? 1 : 0) : 20 + 5 * eta + normal(random);
        put(set->cells[0][r], number(y, logistic ? 0 : 3));
    }
    return set;
}

}  // namespace

int main() {
    std::string text;
    report::sink out{[](void* t, std::string_view s) { static_cast<std::string*>(t)->append(s); }, &text, true,
                     "Mon Jan  4 06:24:52 2027", nullptr};
    struct {
        const char* what;
        int categorical;
        bool logistic;
    } const cases[] = {
        {"linear report, 5,000 rows, 10 numeric", 0, false},
        {"logistic report, 5,000 rows, 10 numeric", 0, true},
        {"linear report, 5,000 rows, 6 numeric + 4 of 8 levels", 4, false},
        {"logistic report, 5,000 rows, 6 numeric + 4 of 8 levels", 4, true},
    };
    constexpr double target = 20000.0;
    bool slow = false;
    for (const auto& c : cases) {
        auto set = data_set(c.categorical, c.logistic);
        report::mlr_analysis check;
        report::mlr_analyse(*set, check);
        if (!check.fitted) {
            std::fprintf(stderr, "%s: the model was not fitted\n", c.what);
            return 2;
        }
        double whole = bench::microseconds_per_call([&] {
            text.clear();
            report::mlr_reports(out, *set);
        });
        bool over = whole >= target;
        slow = slow || over;
        std::printf("%-56s %10.1f us  (target < %.0f us)%s\n", c.what, whole, target, over ? "  MISSED" : "");
    }
    std::printf("%-56s %10zu bytes\n", "the last report's text", text.size());
    return slow ? 1 : 0;
}
