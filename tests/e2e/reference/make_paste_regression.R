# The regression of the two pasted columns of paste_e2e_test.cpp, by lm and cor.test: prints the
# constants that test holds (Rscript tests/e2e/reference/make_paste_regression.R).
x <- c(5, 10, 15, 20, 25)
y <- c(12.1, 14.8, 19.5, 21.0, 26.3)
fit <- summary(lm(y ~ x))
co <- fit$coefficients
ct <- cor.test(x, y)
values <- c(a = co[1, 1], b = co[2, 1], se_y = fit$sigma, se_a = co[1, 2], se_b = co[2, 2],
            p_slope = co[2, 4], r = unname(ct$estimate), p_r = ct$p.value, r2 = fit$r.squared)
cat("// Written by tests/e2e/reference/make_paste_regression.R from R's lm and cor.test.\n")
for (name in names(values)) cat(sprintf("constexpr const char* r_%s = \"%.6f\";\n", name, values[[name]]))
