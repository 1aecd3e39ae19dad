// The model matrix of a multiple regression, and the predictors it is made from.
//
// The data are checked against the limits (1 to 10 predictors, up to 5000 rows, 1 to 8 levels),
// rows with a missing cell (the outcome or any predictor) are left out, and the rows used become
// the columns of R's model.matrix with treatment contrasts: a column of ones, then each numeric
// predictor as it is and each categorical one as indicators of its levels after the first, in the
// order of the predictors. A level without a row among the rows used gives a column of zeros,
// which the QR decomposition then finds aliased, as R does for an unused factor level.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "stats/multiple_regression.h"

namespace stats {

regression_predictor numeric_predictor(std::string name, std::vector<double> values) {
    regression_predictor p;
    p.name = std::move(name);
    p.values = std::move(values);
    return p;
}

regression_predictor categorical_predictor(std::string name, const std::vector<std::string>& cells) {
    regression_predictor p;
    p.name = std::move(name);
    p.categorical = true;
    p.codes.reserve(cells.size());
    for (const std::string& cell : cells) {
        if (cell.empty()) {
            p.codes.push_back(-1);
            continue;
        }
        auto at = std::find(p.levels.begin(), p.levels.end(), cell);
        if (at == p.levels.end()) at = p.levels.insert(at, cell);
        p.codes.push_back(static_cast<int>(at - p.levels.begin()));
    }
    return p;
}

namespace {

regression_status check(const regression_data& data) {
    const std::size_t n = data.outcome.size();
    if (data.predictors.empty() || data.predictors.size() > max_regression_predictors) {
        return regression_status::predictor_count;
    }
    if (n > max_regression_rows) return regression_status::too_many_rows;
    for (const regression_predictor& p : data.predictors) {
        if (!p.categorical) {
            if (p.values.size() != n) return regression_status::bad_column;
            continue;
        }
        if (p.levels.empty() || p.levels.size() > max_predictor_levels) return regression_status::level_count;
        if (p.codes.size() != n) return regression_status::bad_column;
        int levels = static_cast<int>(p.levels.size());
        for (int code : p.codes) {
            if (code < -1 || code >= levels) return regression_status::bad_column;
        }
    }
    return regression_status::fitted;
}

bool complete(const regression_data& data, std::size_t i) {
    if (!std::isfinite(data.outcome[i])) return false;
    for (const regression_predictor& p : data.predictors) {
        if (p.categorical ? p.codes[i] < 0 : !std::isfinite(p.values[i])) return false;
    }
    return true;
}

}  // namespace

design_matrix design_matrix_of(const regression_data& data) {
    design_matrix d{check(data), 0, 0, 0, {}, {}, {}};
    if (d.status != regression_status::fitted) return d;
    const std::size_t n = data.outcome.size();
    std::vector<std::size_t> used;
    used.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (complete(data, i)) used.push_back(i);
    }
    d.rows = used.size();
    d.rows_missing = static_cast<int>(n - used.size());
    if (used.empty()) {
        d.status = regression_status::no_rows;
        return d;
    }
    for (const regression_predictor& p : data.predictors) {
        if (!p.categorical) {
            d.terms.push_back(p.name);
            continue;
        }
        for (std::size_t level = 1; level < p.levels.size(); ++level)
            d.terms.push_back(p.name + ": " + p.levels[level]);
    }
    d.columns = 1 + d.terms.size();
    d.x.assign(d.rows * d.columns, 0.0);
    d.y.resize(d.rows);
    std::fill(d.x.begin(), d.x.begin() + static_cast<std::ptrdiff_t>(d.rows), 1.0);
    for (std::size_t r = 0; r < d.rows; ++r) d.y[r] = data.outcome[used[r]];
    std::size_t column = 1;
    for (const regression_predictor& p : data.predictors) {
        double* x = d.x.data() + column * d.rows;
        if (!p.categorical) {
            for (std::size_t r = 0; r < d.rows; ++r) x[r] = p.values[used[r]];
            ++column;
            continue;
        }
        for (std::size_t r = 0; r < d.rows; ++r) {
            int code = p.codes[used[r]];
            if (code > 0) x[static_cast<std::size_t>(code - 1) * d.rows + r] = 1.0;
        }
        column += p.levels.size() - 1;
    }
    return d;
}

}  // namespace stats
