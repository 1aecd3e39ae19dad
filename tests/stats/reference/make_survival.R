# Reference values for the survival analysis: each group's Kaplan-Meier table, median with its
# limits and survival at the reporting times (survfit, conf.type = "log-log"), the log-rank test
# (survdiff) and the hazard ratios of the Cox model with Efron's ties (coxph), with Peto's hazard
# ratio of two groups from survdiff's O, E and V.
# Run: Rscript tests/stats/reference/make_survival.R > tests/stats/survival_reference.h
#
# Two choices of ours are written here as the engine gives them:
# - summary(survfit, times = t) gives limits of 1 at a time before the first observation and NA
#   at one after it while the survival is still 1; the engine gives NaN limits wherever the
#   survival is 1 (no interval exists there), so those limits are written as NAN.
# - Where coxph diverges (a group with no events in the comparison), its exp(coef) is a number
#   of a fit that stopped somewhere on the way to 0 or infinity. Such a group's expected status
#   is given with the case; the script checks that coxph's coefficient did run away (|coef| > 8),
#   writes 0, INFINITY or NAN for it, and takes the other ratios from coxph fitted on the groups
#   with finite ratios only (the limit of the diverging fit, to which R's numbers agree to about
#   exp(-|coef|)).
suppressMessages(library(survival))
g <- function(x) ifelse(is.na(x), "NAN", ifelse(is.infinite(x), ifelse(x > 0, "INFINITY", "-INFINITY"),
                                                 sprintf("%.17g", x)))
out <- function(...) cat(..., "\n", sep = "")
vec <- function(x) paste0("{", paste(g(x), collapse = ", "), "}")

make <- function(time, event, group, groups, times, cox = NULL) {
  list(time = as.numeric(time), event = as.integer(event), group = as.integer(group), groups = groups,
       times = times, cox = if (is.null(cox)) c("reference", rep("estimated", groups - 1)) else cox)
}

# Five groups of 60 with exponential times at hazards 0.10 to 0.30 per unit, censored at
# uniform times, times to one decimal (ties across the groups).
set.seed(20240611)
five_group <- rep(0:4, each = 60)
five_time <- round(pmin(rexp(300, c(0.10, 0.14, 0.18, 0.24, 0.30)[five_group + 1]), runif(300, 2, 25)), 1)
five_event <- as.integer(five_time < round(runif(300, 4, 30), 1))

cases <- list(
  aml = make(aml$time, aml$status, as.integer(aml$x) - 1, 2, c(0, 12, 24, 36, 200)),
  lung_sex = make(lung$time, lung$status - 1, lung$sex - 1, 2, c(5, 180, 365, 730, 1000)),
  veteran_trt = make(veteran$time, veteran$status, veteran$trt - 1, 2, c(30, 90, 180, 365, 999)),
  veteran_celltype = make(veteran$time, veteran$status, as.integer(veteran$celltype) - 1, 4, c(30, 90, 180, 365)),
  five_groups = make(five_time, five_event, five_group, 5, c(1, 5, 10, 20, 30)),
  # Events and censorings tied at one time, within a group and across the groups.
  ties = make(c(2, 2, 2, 3, 4, 4, 4, 6, 6, 7, 9, 9, 2, 2, 3, 3, 4, 4, 5, 6, 6, 6, 8, 9),
              c(1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0, 1),
              rep(0:1, each = 12), 2, c(2, 4, 6.5, 9, 10)),
  # The curve of group 0 is 0.5 from 3 up to the event at 5: its median is 4; group 1 is 0.5
  # from 2 to the end: its median is 2.
  half_interval = make(c(1, 2, 3, 4, 5, 6, 1, 2, 3, 4),
                       c(1, 1, 1, 0, 1, 0, 1, 1, 0, 0),
                       c(0, 0, 0, 0, 0, 0, 1, 1, 1, 1), 2, c(3, 4, 5)),
  # Group 1 never comes down to 0.5.
  median_not_reached = make(c(3, 5, 6, 8, 10, 12, 15, 4, 7, 9, 11, 14, 16, 18, 20),
                            c(1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0),
                            c(rep(0, 7), rep(1, 8)), 2, c(6, 12, 25)),
  single_group = make(aml$time, aml$status, rep(0, nrow(aml)), 1, c(10, 30)),
  # Group 2 has no events while the others have theirs: its ratio is 0.
  no_event_group = make(c(5, 8, 12, 3, 20, 7, 9, 15, 4, 11, 6, 14, 2, 10, 18, 5, 9, 13),
                        c(1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0),
                        rep(0:2, each = 6), 3, c(4, 10),
                        cox = c("reference", "estimated", "zero")),
  # The reference has no events: both ratios are infinite.
  reference_no_events = make(c(5, 8, 12, 3, 20, 7, 9, 15, 4, 11, 6, 14, 2, 10, 18),
                             c(0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1),
                             rep(0:2, each = 5), 3, c(4, 10),
                             cox = c("reference", "infinite", "infinite")),
  # Neither the reference nor group 2 has events: group 1 is infinitely worse than both, and
  # nothing compares group 2 with the reference.
  two_without_events = make(c(5, 8, 12, 3, 20, 7, 9, 15, 4, 11, 6, 14, 2, 10, 18),
                            c(0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0),
                            rep(0:2, each = 5), 3, c(4),
                            cox = c("reference", "infinite", "not_estimable")),
  # Group 1 has 3 events (fewer than 5).
  few_events = make(c(2, 4, 5, 7, 8, 10, 11, 13, 15, 16, 3, 9, 12, 14, 17, 19),
                    c(1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0),
                    c(rep(0, 10), rep(1, 6)), 2, c(5, 10, 15))
)

out("// Generated by tests/stats/reference/make_survival.R (", R.version.string, ", survival ",
    as.character(packageVersion("survival")), "); do not edit.")
out("#pragma once")
out("#include <cmath>")
out("")
out("#include \"stats/survival.h\"")
out("")
out("namespace survival_reference {")
out("")
out("using status = stats::hazard_ratio_status;")
out("")
out("// summary(survfit) at each event time: censored since the previous row.")
out("struct km_row {")
out("    double time, at_risk, events, censored, survival, se, lower, upper;")
out("};")
out("// summary(survfit, times = t, extend = TRUE).")
out("struct at_time {")
out("    double time, at_risk, survival, se, lower, upper;")
out("};")
out("struct group_reference {")
out("    int n, events, censored;")
out("    int table_rows;")
out("    const km_row* table;")
out("    double median, median_lower, median_upper;  // print(survfit): median, 0.95LCL, 0.95UCL")
out("    at_time at[5];")
out("    double observed, expected;  // survdiff")
out("    status cox;")
out("    double hazard_ratio, lower, upper;  // exp(coef), exp(confint) of coxph")
out("};")
out("struct case_reference {")
out("    const char* name;")
out("    int rows;")
out("    const stats::survival_row* data;")
out("    int groups, times;")
out("    double reporting[5];")
out("    group_reference group[5];")
out("    bool log_rank;")
out("    double chi_square, df, p;")
out("    double variance[5][5];")
out("    double peto, peto_lower, peto_upper;")
out("    double log_likelihood_null, log_likelihood;  // coxph's loglik of the model on the finite groups")
out("};")
out("")

z <- qnorm(0.975)
for (name in names(cases)) {
  cs <- cases[[name]]
  rows <- paste0("{", g(cs$time), ", ", cs$event, ", ", cs$group, "}")
  out("inline constexpr stats::survival_row ", name, "_rows[] = {")
  for (i in seq(1, length(rows), by = 6)) out("    ", paste(rows[i:min(i + 5, length(rows))], collapse = ", "), ",")
  out("};")
  for (k in seq_len(cs$groups) - 1) {
    fit <- survfit(Surv(cs$time, cs$event) ~ 1, subset = cs$group == k, conf.type = "log-log")
    s <- summary(fit)
    if (length(s$time) == 0) next
    out("inline constexpr km_row ", name, "_km", k, "[] = {")
    for (i in seq_along(s$time))
      out("    ", vec(c(s$time[i], s$n.risk[i], s$n.event[i], s$n.censor[i], s$surv[i], s$std.err[i], s$lower[i],
                        s$upper[i])), ",")
    out("};")
  }
  out("")
}

out("inline constexpr case_reference cases[] = {")
for (name in names(cases)) {
  cs <- cases[[name]]
  k_groups <- cs$groups
  grp <- factor(cs$group, levels = seq_len(k_groups) - 1)
  log_rank <- k_groups >= 2
  if (log_rank) {
    sd <- survdiff(Surv(cs$time, cs$event) ~ grp)
    df <- sum(sd$exp > 0) - 1
    p <- pchisq(sd$chisq, df, lower.tail = FALSE)
    v <- matrix(0, 5, 5)
    v[1:k_groups, 1:k_groups] <- sd$var
    full <- suppressWarnings(coxph(Surv(cs$time, cs$event) ~ grp, ties = "efron"))
    finite <- cs$cox %in% c("reference", "estimated")
    hr <- rep(NA, k_groups); lo <- rep(NA, k_groups); hi <- rep(NA, k_groups)
    loglik <- c(NA, NA)
    for (j in 2:k_groups) {
      b <- coef(full)[j - 1]
      if (cs$cox[j] == "zero") { if (!(b < -8)) stop(name, ": group ", j - 1, " should diverge to 0"); hr[j] <- 0 }
      if (cs$cox[j] == "infinite") { if (!(b > 8)) stop(name, ": group ", j - 1, " should diverge up"); hr[j] <- Inf }
    }
    if (sum(finite) >= 2) {
      keep <- cs$group %in% (which(finite) - 1)
      sub <- factor(cs$group[keep], levels = which(finite) - 1)
      fit <- if (all(finite)) full else coxph(Surv(cs$time[keep], cs$event[keep]) ~ sub, ties = "efron")
      loglik <- fit$loglik
      idx <- which(finite)[-1]
      hr[idx] <- exp(coef(fit)); ci <- exp(confint(fit)); lo[idx] <- ci[, 1]; hi[idx] <- ci[, 2]
    }
    if (k_groups == 2 && sd$var[2, 2] > 0) {
      peto <- (sd$obs[2] - sd$exp[2]) / sd$var[2, 2]
      peto <- exp(c(peto, peto - z / sqrt(sd$var[2, 2]), peto + z / sqrt(sd$var[2, 2])))
    } else peto <- c(NA, NA, NA)
  }
  out("    {\"", name, "\", ", length(cs$time), ", ", name, "_rows, ", k_groups, ", ", length(cs$times), ", ",
      vec(c(cs$times, rep(0, 5 - length(cs$times)))), ",")
  out("     {")
  for (k in seq_len(k_groups) - 1) {
    fit <- survfit(Surv(cs$time, cs$event) ~ 1, subset = cs$group == k, conf.type = "log-log")
    tab <- summary(fit)$table
    s <- summary(fit)
    at <- summary(fit, times = cs$times, extend = TRUE)
    lower <- ifelse(at$surv == 1, NA, at$lower)
    upper <- ifelse(at$surv == 1, NA, at$upper)
    ats <- sapply(seq_along(cs$times), function(i)
      vec(c(at$time[i], at$n.risk[i], at$surv[i], at$std.err[i], lower[i], upper[i])))
    table_name <- if (length(s$time) == 0) "nullptr" else paste0(name, "_km", k)
    if (log_rank) {
      j <- k + 1
      lr <- c(sd$obs[j], sd$exp[j])
      cox <- if (k == 0) c("reference", 1, NA, NA) else c(cs$cox[j], hr[j], lo[j], hi[j])
    } else {
      lr <- c(NA, NA)
      cox <- c("reference", 1, NA, NA)
    }
    out("         {", sum(cs$group == k), ", ", sum(cs$event[cs$group == k]), ", ",
        sum(1 - cs$event[cs$group == k]), ", ", length(s$time), ", ", table_name, ", ",
        g(tab[["median"]]), ", ", g(tab[["0.95LCL"]]), ", ", g(tab[["0.95UCL"]]), ",")
    out("          {", paste(ats, collapse = ", "), "},")
    out("          ", g(lr[1]), ", ", g(lr[2]), ", status::", cox[1], ", ",
        paste(g(as.numeric(cox[2:4])), collapse = ", "), "},")
  }
  out("     },")
  if (log_rank) {
    out("     true, ", g(sd$chisq), ", ", df, ", ", g(p), ",")
    out("     {", paste(apply(v, 1, vec), collapse = ", "), "},")
    out("     ", paste(g(c(peto, loglik)), collapse = ", "), "},")
  } else {
    out("     false, NAN, NAN, NAN, {}, NAN, NAN, NAN, NAN, NAN},")
  }
}
out("};")
out("")
out("}  // namespace survival_reference")
