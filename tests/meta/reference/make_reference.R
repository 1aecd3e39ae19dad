# Reference values for the meta-analysis tests, from metafor and base R.
# Run: Rscript make_reference.R   (needs r-cran-metafor); paste the output into the test.
suppressMessages(library(metafor))
cases <- list(
  zero_cell = rbind(c(12, 100, 20, 100), c(0, 50, 5, 50), c(8, 80, 10, 82)),
  double_zero = rbind(c(10, 100, 15, 100), c(0, 40, 0, 40), c(5, 60, 9, 60)),
  one_study = rbind(c(15, 120, 25, 118)),
  heterogeneous = rbind(c(5, 100, 30, 100), c(30, 100, 5, 100), c(20, 100, 20, 100), c(2, 50, 25, 50)),
  large = rbind(c(1200, 10000, 1400, 10000), c(800, 8000, 950, 7900), c(2500, 20000, 2600, 20100))
)
f <- function(x) if (is.null(x) || is.na(x)) "NA" else formatC(x, digits = 10, format = "g")
for (name in names(cases)) {
  m <- cases[[name]]
  ai <- m[, 1]; n1 <- m[, 2]; ci <- m[, 3]; n2 <- m[, 4]
  bi <- n1 - ai; di <- n2 - ci
  mh <- rma.mh(ai = ai, bi = bi, ci = ci, di = di, measure = "OR")
  peto <- rma.peto(ai = ai, bi = bi, ci = ci, di = di)
  es <- escalc(measure = "OR", ai = ai, bi = bi, ci = ci, di = di, add = 1/2, to = "only0", drop00 = TRUE)
  ok <- !is.na(es$yi)
  if (sum(ok) >= 2) {
    re <- rma(yi, vi, data = es[ok, ], method = "DL")
    re_est <- re$beta[1]; re_se <- re$se; tau2 <- re$tau2; q <- re$QE; qp <- re$QEp; i2 <- re$I2
  } else {
    re_est <- es$yi[ok][1]; re_se <- sqrt(es$vi[ok][1]); tau2 <- 0; q <- NA; qp <- NA; i2 <- NA
  }
  rd <- rma.mh(ai = ai, bi = bi, ci = ci, di = di, measure = "RD")
  tab <- array(0, dim = c(2, 2, nrow(m)))
  for (i in seq_len(nrow(m))) tab[, , i] <- matrix(c(ai[i], ci[i], bi[i], di[i]), 2, 2)
  mht <- if (nrow(m) >= 2) mantelhaen.test(tab, correct = FALSE) else NULL
  N <- n1 + n2
  E <- n1 * (ai + ci) / N
  V <- n1 * n2 * (ai + ci) * (bi + di) / (N^2 * (N - 1))
  mh_chi2 <- (sum(ai) - sum(E))^2 / sum(V)
  cat(sprintf("%s:\n", name))
  cat(sprintf("  log_or_mh %s se %s\n", f(mh$beta[1]), f(mh$se)))
  cat(sprintf("  log_or_peto %s se %s\n", f(peto$beta[1]), f(peto$se)))
  cat(sprintf("  log_or_re %s se %s tau2 %s\n", f(re_est), f(re_se), f(tau2)))
  cat(sprintf("  Q %s p %s I2 %s\n", f(q), f(qp), f(i2)))
  cat(sprintf("  mh_chi2 %s p %s (mantelhaen.test: %s)\n", f(mh_chi2), f(pchisq(mh_chi2, 1, lower.tail = FALSE)),
              if (is.null(mht)) "one stratum" else f(unname(mht$statistic))))
  cat(sprintf("  rd_mh %s se %s chi2 %s p %s\n", f(rd$beta[1]), f(rd$se), f((rd$beta[1] / rd$se)^2),
              f(pchisq((rd$beta[1] / rd$se)^2, 1, lower.tail = FALSE))))
}
