// Benchmarks of multiple regression at the size limits: 5000 rows on 10 predictors, linear and
// logistic, with ten numeric predictors and with six numeric and four categorical ones of eight
// levels (35 coefficients). Each fit should take under 10 ms, so that the whole report stays under
// 20 ms.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "bench/bench_timing.h"
#include "stats/multiple_regression.h"

namespace {

// 5000 rows: `categorical` of the 10 predictors have eight levels, the rest are normal; the
// numeric outcome is linear in them with normal noise, the 0/1 one logistic in them.
struct bench_data {
    stats::regression_data linear, logistic;
};

bench_data make_data(int categorical) {
    constexpr int n = 5000, predictors = 10;
    std::mt19937 random(20240611);
    std::normal_distribution<double> normal;
    std::uniform_int_distribution<int> level(0, 7);
    std::uniform_real_distribution<double> uniform;
    bench_data b;
    std::vector<double> eta(n, -0.4);
    for (int k = 0; k < predictors; ++k) {
        stats::regression_predictor p;
        p.name = "x";
        p.name += std::to_string(k + 1);
        if (k >= predictors - categorical) {
            p.categorical = true;
            for (int l = 0; l < 8; ++l) p.levels.push_back(std::string("level ").append(std::to_string(l + 1)));
            for (int i = 0; i < n; ++i) {
                p.codes.push_back(level(random));
                eta[i] += 0.08 * p.codes.back() - 0.3;
            }
        } else {
            for (int i = 0; i < n; ++i) {
                p.values.push_back(50 + 10 * normal(random));
                eta[i] += 0.02 * (k % 3 - 1) * (p.values.back() - 50);
            }
        }
        b.linear.predictors.push_back(p);
    }
    b.logistic.predictors = b.linear.predictors;
    for (int i = 0; i < n; ++i) {
        b.linear.outcome.push_back(20 + 5 * eta[i] + normal(random));
        b.logistic.outcome.push_back(uniform(random) < 1 / (1 + std::exp(-eta[i])) ? 1 : 0);
    }
    return b;
}

}  // namespace

int main() {
    bench_data numeric = make_data(0), mixed = make_data(4);
    const stats::logistic_fit check = stats::logistic_model(mixed.logistic);
    if (check.status != stats::regression_status::fitted || check.terms.size() != 34) {
        std::fprintf(stderr, "the mixed logistic fit did not come out (status %d)\n", static_cast<int>(check.status));
        return 2;
    }
    struct {
        const char* what;
        double ms;
    } figures[] = {
        {"linear, 5000 rows, 10 numeric", bench::milliseconds_per_call([&] { stats::linear_model(numeric.linear); })},
        {"logistic, 5000 rows, 10 numeric",
         bench::milliseconds_per_call([&] { stats::logistic_model(numeric.logistic); })},
        {"linear, 5000 rows, 6 numeric + 4 of 8 levels",
         bench::milliseconds_per_call([&] { stats::linear_model(mixed.linear); })},
        {"logistic, 5000 rows, 6 numeric + 4 of 8 levels",
         bench::milliseconds_per_call([&] { stats::logistic_model(mixed.logistic); })},
    };
    constexpr double target = 10.0;
    bool slow = false;
    for (const auto& f : figures) {
        bool over = f.ms >= target;
        slow = slow || over;
        std::printf("%-48s %8.2f ms  (target %.0f ms)%s\n", f.what, f.ms, target, over ? "  MISSED" : "");
    }
    std::printf("logistic fit above: %d iterations\n", check.iterations);
    return slow ? 1 : 0;
}
