// Counting values into equal bins, the inner loop of histbn.
#pragma once

// Sets counts[0..nbin-1] to the number of values x[0..n-1] in each of nbin
// equal bins from xmin to xmax (xmax > xmin, both finite): value v goes to
// bin trunc((v - xmin) * nbin / (xmax - xmin)), xmax itself to the last
// bin (a range too narrow for that product counts by the value's share of
// the range); values outside and NaN are not counted.
void count_equal_bins(const double* x, int n, double xmin, double xmax, int nbin,
                      double* counts);
