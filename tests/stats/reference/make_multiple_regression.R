# Reference values for multiple regression: lm() with summary() and confint(), and
# glm(family = binomial) with summary() and confint.default(), on R's data sets and on
# constructed data (collinear predictors, a level without rows, missing cells, separation).
# Run: Rscript tests/stats/reference/make_multiple_regression.R > tests/stats/multiple_regression_reference.h
# glm runs with glm.control(epsilon = 1e-12, maxit = 100) so that its values are converged well
# beyond the digits the tests compare. Hosmer-Lemeshow is written out here with cut() at the
# deciles of quantile() (tied deciles merged); the ROC area is pROC's auc().
suppressMessages(library(pROC))
g <- function(x) ifelse(is.na(x), "NAN", ifelse(is.infinite(x), ifelse(x > 0, "INFINITY", "-INFINITY"), sprintf("%.17g", x)))
out <- function(...) cat(..., "\n", sep = "")
quote <- function(s) paste0("\"", gsub("\"", "\\\\\"", s), "\"")
numbers <- function(x) paste0("{", paste(g(x), collapse = ", "), "}")
strings <- function(x) paste0("{", paste(quote(x), collapse = ", "), "}")
status_name <- c("stats::coefficient_status::estimated", "stats::coefficient_status::aliased",
                 "stats::coefficient_status::separated")

# Every column of d but `y` is a predictor, in order; a factor's levels are kept as they are (an
# unused one too). `first_seen` names the factors whose levels are in the order of appearance.
predictor_lines <- function(d, first_seen) {
  for (name in setdiff(names(d), "y")) {
    x <- d[[name]]
    if (is.factor(x)) {
      codes <- ifelse(is.na(x), -1L, as.integer(x) - 1L)
      out("        {", quote(name), ", {}, ", strings(levels(x)), ", ", numbers(codes), ", ",
          if (name %in% first_seen) "true" else "false", "},")
    } else {
      out("        {", quote(name), ", ", numbers(x), ", {}, {}, false},")
    }
  }
}

# The coefficients after the intercept: our names and R's. lm() and glm() drop a level without rows
# (drop.unused.levels) where we keep it as an aliased column; either way it has no coefficient and
# takes no degree of freedom, and it is written out here as NA.
term_names <- function(d, ours = TRUE) {
  unlist(lapply(setdiff(names(d), "y"), function(name) {
    x <- d[[name]]
    if (is.factor(x)) paste0(name, if (ours) ": " else "", levels(x)[-1]) else name
  }))
}

coefficient_lines <- function(fit, table, limits, d, separated) {
  names_ours <- c("Intercept", term_names(d))
  names_r <- c("(Intercept)", term_names(d, FALSE))
  b <- coef(fit)[names_r]
  for (j in seq_along(b)) {
    r <- names_r[j]
    status <- if (is.na(b[j])) 2 else if (names_ours[j] %in% separated) 3 else 1
    v <- if (status == 1) c(b[j], table[r, 2], table[r, 3], table[r, 4], limits[r, 1], limits[r, 2]) else rep(NA, 6)
    out("         {", quote(names_ours[j]), ", ", status_name[status], ", ", paste(g(v), collapse = ", "), "},")
  }
}

hosmer_lemeshow <- function(fitted, y) {
  groups <- cut(fitted, unique(quantile(fitted, 0:10/10)), include.lowest = TRUE)
  n <- tapply(y, groups, length)
  o <- tapply(y, groups, sum)
  e <- tapply(fitted, groups, sum)
  keep <- !is.na(n)
  n <- n[keep]; o <- o[keep]; e <- e[keep]
  chi2 <- sum((o - e)^2 / e + ((n - o) - (n - e))^2 / (n - e))
  df <- length(n) - 2
  c(chi2, df, pchisq(chi2, df, lower.tail = FALSE))
}

linear_case <- function(name, d, first_seen = character()) {
  fit <- lm(y ~ ., data = d)
  s <- summary(fit)
  out("    {", quote(name), ",")
  out("     ", numbers(d$y), ",")
  out("     {")
  predictor_lines(d, first_seen)
  out("     },")
  out("     ", nobs(fit), ", ", nrow(d) - nobs(fit), ", ", fit$df.residual, ",")
  out("     {")
  coefficient_lines(fit, coef(s), confint(fit), d, character())
  out("     },")
  f <- s$fstatistic
  out("     ", paste(g(c(f[1], f[2], f[3], pf(f[1], f[2], f[3], lower.tail = FALSE), s$r.squared,
                        s$adj.r.squared, s$sigma)), collapse = ", "), "},")
}

logistic_case <- function(name, d, first_seen = character(), separated = character()) {
  control <- glm.control(epsilon = 1e-12, maxit = 100)
  fit <- glm(y ~ ., data = d, family = binomial, control = control)
  stopifnot(fit$converged)
  # glm's SEs come from the weights of the iteration before its last (2e-8 relative from those at
  # its estimates in esoph); one more iteration from the converged estimates puts them there.
  fit <- glm(y ~ ., data = d, family = binomial, control = control, start = ifelse(is.na(coef(fit)), 0, coef(fit)))
  stopifnot(fit$converged)
  s <- summary(fit)
  used <- fit$y
  p <- fitted(fit)
  events <- sum(used)
  rank <- fit$rank
  lr <- fit$null.deviance - fit$deviance
  auc <- as.numeric(auc(roc(used, p, levels = c(0, 1), direction = "<", quiet = TRUE)))
  out("    {", quote(name), ",")
  out("     ", numbers(d$y), ",")
  out("     {")
  predictor_lines(d, first_seen)
  out("     },")
  out("     ", nobs(fit), ", ", nrow(d) - nobs(fit), ", ", events, ",")
  out("     {")
  coefficient_lines(fit, coef(s), confint.default(fit), d, separated)
  out("     },")
  v <- c(fit$null.deviance, fit$deviance, lr, rank - 1, pchisq(lr, rank - 1, lower.tail = FALSE),
         hosmer_lemeshow(p, used), AIC(fit), auc, min(events, length(used) - events) / (rank - 1))
  out("     ", paste(g(v), collapse = ", "), ", ", if (length(separated) > 0) "true" else "false", "},")
}

out("// Generated by tests/stats/reference/make_multiple_regression.R (", R.version.string, ", pROC ",
    as.character(packageVersion("pROC")), "); do not edit.")
out("#pragma once")
out("#include <cmath>")
out("#include <string>")
out("#include <vector>")
out("")
out("#include \"stats/multiple_regression.h\"")
out("")
out("namespace multiple_regression_reference {")
out("")
out("// A predictor: numeric values (NAN where missing), or levels with each row's code (-1 where")
out("// missing); first_seen when the levels are in the order the rows show them.")
out("struct column {")
out("    const char* name;")
out("    std::vector<double> values;")
out("    std::vector<std::string> levels;")
out("    std::vector<int> codes;")
out("    bool first_seen;")
out("};")
out("")
out("// The intercept first; estimate, SE, t or z, P, and the 95% limits (of the log odds).")
out("struct coefficient {")
out("    const char* term;")
out("    stats::coefficient_status status;")
out("    double estimate, se, statistic, p, lower, upper;")
out("};")
out("")
out("struct linear_case {")
out("    const char* name;")
out("    std::vector<double> outcome;")
out("    std::vector<column> predictors;")
out("    int rows_used, rows_missing, residual_df;")
out("    std::vector<coefficient> coefficients;")
out("    double f, df1, df2, f_p, r_squared, adjusted_r_squared, residual_sd;")
out("};")
out("")
out("struct logistic_case {")
out("    const char* name;")
out("    std::vector<double> outcome;")
out("    std::vector<column> predictors;")
out("    int rows_used, rows_missing, events;")
out("    std::vector<coefficient> coefficients;")
out("    double null_deviance, residual_deviance, lr, lr_df, lr_p, hl, hl_df, hl_p, aic, auc, events_per_parameter;")
out("    bool separation;")
out("};")
out("")

# ---- Linear models ----------------------------------------------------------------------------
set.seed(20240611)
out("inline const std::vector<linear_case> linear_cases = {")
mt <- data.frame(y = mtcars$mpg, wt = mtcars$wt, hp = mtcars$hp, cyl = factor(mtcars$cyl), am = mtcars$am)
linear_case("mtcars: mpg ~ wt + hp + factor(cyl) + am", mt)

# x3 = 2 x1 - x2 exactly (whole numbers), between x2 and a factor: x3 is aliased and the factor's
# columns move one place left in the decomposition.
n <- 25
x1 <- sample(1:9, n, TRUE); x2 <- sample(1:9, n, TRUE)
f <- factor(sample(c("a", "b", "c"), n, TRUE), levels = c("a", "b", "c"))
y <- round(3 + 0.5 * x1 - 0.8 * x2 + c(a = 0, b = 1.5, c = -1)[as.character(f)] + rnorm(n), 2)
linear_case("collinear: x3 = 2 x1 - x2", data.frame(y = y, x1 = x1, x2 = x2, x3 = 2 * x1 - x2, f = f))

# Missing cells in every column; level "none" appears only in rows whose outcome is missing, so it
# has no row among those used. The levels are in the order of first appearance.
n <- 30
x <- round(rnorm(n, 50, 10), 1)
grade <- sample(c("mid", "low", "high"), n, TRUE)
y <- round(10 + 0.3 * x + c(low = -2, mid = 0, high = 3)[grade] + rnorm(n, 0, 2), 2)
grade[c(4, 17)] <- "none"; y[c(4, 17)] <- NA
x[c(9, 22)] <- NA
grade[26] <- NA
y[12] <- NA
linear_case("missing cells and a level without rows",
            data.frame(y = y, x = x, grade = factor(grade, levels = unique(grade[!is.na(grade)]))), "grade")

# Iris: a factor of three levels beside three measures, a strong fit.
ir <- data.frame(y = iris$Sepal.Length, width = iris$Sepal.Width, petal = iris$Petal.Length,
                 petal_width = iris$Petal.Width, species = iris$Species)
linear_case("iris: Sepal.Length ~ Sepal.Width + Petal.Length + Petal.Width + Species", ir)

# mtcars with cyl as words, its levels in the order of the rows (six first): the data set of the
# report's tests as a CSV file would give it.
cyl_words <- c("four", "six", "eight")[match(mtcars$cyl, c(4, 6, 8))]
mt_words <- data.frame(y = mtcars$mpg, wt = mtcars$wt, hp = mtcars$hp, cyl = factor(cyl_words, levels = unique(cyl_words)),
                       am = mtcars$am)
linear_case("mtcars, cyl in the order of its rows: mpg ~ wt + hp + cyl + am", mt_words, "cyl")
out("};")
out("")

# ---- Logistic models --------------------------------------------------------------------------
out("inline const std::vector<logistic_case> logistic_cases = {")
inf <- data.frame(y = infert$case, age = infert$age, parity = infert$parity, induced = infert$induced,
                  spontaneous = infert$spontaneous)
logistic_case("infert: case ~ age + parity + induced + spontaneous", inf)
inf$education <- infert$education
logistic_case("infert: ... + factor(education)", inf)

# esoph as one row per subject, the ordered factors as plain ones (treatment coding).
e <- esoph
each <- rep(seq_len(nrow(e)), e$ncases + e$ncontrols)
case <- unlist(lapply(seq_len(nrow(e)), function(i) c(rep(1, e$ncases[i]), rep(0, e$ncontrols[i]))))
plain <- function(x) { x <- as.character(x); factor(x, levels = unique(x)) }
es <- data.frame(y = case, agegp = plain(e$agegp[each]), alcgp = plain(e$alcgp[each]), tobgp = plain(e$tobgp[each]))
logistic_case("esoph, one row a subject: case ~ agegp + alcgp + tobgp", es, c("agegp", "alcgp", "tobgp"))

# x3 = x1 + x2 and `marked` = (group == "b") are aliased; level "d" appears only in a row whose x1
# is missing.
n <- 120
x1 <- sample(0:6, n, TRUE); x2 <- sample(0:6, n, TRUE)
group <- sample(c("a", "b", "c"), n, TRUE)
eta <- -1.5 + 0.35 * x1 - 0.2 * x2 + c(a = 0, b = 0.8, c = -0.5)[group]
y <- rbinom(n, 1, plogis(eta))
group[7] <- "d"; x1[7] <- NA
x2[c(30, 31)] <- NA
y[55] <- NA
logistic_case("collinear, aliased indicator, a level without rows",
              data.frame(y = y, x1 = x1, x2 = x2, x3 = x1 + x2, group = factor(group, levels = c("a", "b", "c", "d")),
                         marked = as.numeric(group == "b")))

# Quasi-complete separation: no event at level "c", which alone grows without bound; the
# intercept, "b" and x keep finite estimates (those of the fit without the rows at "c").
n <- 90
x <- round(rnorm(n), 2)
group <- rep(c("a", "b", "c"), each = 30)
y <- rbinom(n, 1, plogis(-0.3 + 0.9 * x + (group == "b")))
y[group == "c"] <- 0
quasi <- data.frame(y = y, x = x, group = factor(group))
fit <- glm(y ~ ., data = quasi, family = binomial, control = glm.control(epsilon = 1e-12, maxit = 100))
stopifnot(abs(coef(fit)["groupc"]) > 15, sqrt(diag(vcov(fit)))["groupc"] > 100)
logistic_case("quasi-complete separation at one level", quasi, separated = "group: c")

# Complete separation: every event has x above 10.5, every non-event below; nothing is finite.
n <- 20
x <- c(1:10, 11:20) + round(runif(n, -0.4, 0.4), 2)
z <- round(rnorm(n), 2)
complete <- data.frame(y = rep(0:1, each = 10), x = x, z = z)
logistic_case("complete separation", complete, separated = c("Intercept", "x", "z"))

# A strong predictor without separation: fitted probabilities down to about 1e-8 at the ends,
# the outcomes overlapping in the middle; every estimate is finite.
n <- 200
x <- round(runif(n, -6, 6), 2)
y <- rbinom(n, 1, plogis(3 * x))
stopifnot(max(x[y == 0]) > min(x[y == 1]))
logistic_case("strong predictor, fitted probabilities near 0 and 1, no separation", data.frame(y = y, x = x))

# Few events: 6 in 60 rows on two predictors, 3 per parameter.
n <- 60
x <- round(rnorm(n), 2); w <- round(runif(n, 20, 70))
y <- rep(0, n); y[order(x + rnorm(n))[(n - 5):n]] <- 1
logistic_case("few events per parameter", data.frame(y = y, x = x, w = w))

logistic_case("mtcars: am ~ wt + hp", data.frame(y = mtcars$am, wt = mtcars$wt, hp = mtcars$hp))
out("};")
out("")

# ---- The pieces: rank and pivot of the QR decomposition, Hosmer-Lemeshow, the F tail -----------
# A column that is another plus delta times noise: aliased when what is left of it after the
# columns before it is below 1e-7 of its norm, kept above; an all-zero column and an exact
# combination in the middle are moved to the end in their order.
out("struct qr_case {")
out("    const char* name;")
out("    int rows, columns;")
out("    std::vector<double> x;  // column-major")
out("    int rank;")
out("    std::vector<int> pivot;  // from 0")
out("};")
out("")
out("inline const std::vector<qr_case> qr_cases = {")
qr_case <- function(name, x) {
  q <- qr(x, tol = 1e-7)
  out("    {", quote(name), ", ", nrow(x), ", ", ncol(x), ", ", numbers(as.vector(x)), ", ", q$rank, ", ",
      numbers(q$pivot - 1), "},")
}
n <- 40
u <- round(rnorm(n), 3); e <- rnorm(n)
for (delta in c(1e-9, 3e-8, 1e-6)) qr_case(sprintf("x + %g noise", delta), cbind(1, u, u + delta * e))
v <- round(runif(n, 0, 10), 1)
qr_case("zero column and a combination in the middle", cbind(1, u, 0, 2 * u - v, v, v^2))
qr_case("more columns than rows", cbind(1, u, v, u * v)[1:3, ])
out("};")
out("")

out("struct hosmer_lemeshow_case {")
out("    const char* name;")
out("    std::vector<double> fitted, outcome;")
out("    double chi2, df, p;")
out("};")
out("")
out("inline const std::vector<hosmer_lemeshow_case> hosmer_lemeshow_cases = {")
hl_case <- function(name, p, y) {
  out("    {", quote(name), ", ", numbers(p), ", ", numbers(y), ", ", paste(g(hosmer_lemeshow(p, y)), collapse = ", "), "},")
}
p <- round(runif(200, 0.05, 0.95), 4)
hl_case("200 distinct probabilities", p, rbinom(200, 1, p))
p <- rep(c(0.1, 0.3, 0.3, 0.3, 0.5, 0.7, 0.7, 0.9), 15)
hl_case("four values, many ties, some deciles tied", p, rbinom(length(p), 1, p))
p <- c(0.2, 0.25, 0.4, 0.55, 0.6, 0.8, 0.9)
hl_case("seven rows: deciles between two values leave empty intervals", p, c(0, 1, 0, 0, 1, 1, 1))
out("};")
out("")

out("struct f_case {")
out("    double f, df1, df2, upper;")
out("};")
out("")
out("inline const std::vector<f_case> f_cases = {")
for (df in list(c(1, 1), c(3, 26), c(5, 144), c(2.5, 7.3), c(10, 4990), c(40, 3)))
  for (f in c(0.01, 0.8, 2.7, 33.6, 188))
    out("    {", paste(g(c(f, df, pf(f, df[1], df[2], lower.tail = FALSE))), collapse = ", "), "},")
out("};")
out("")
out("}  // namespace multiple_regression_reference")
