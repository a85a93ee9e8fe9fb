# The peer table's work done by gnuplot with its cairo terminals:
#   gnuplot -e "work='plot-png'; repeats=100; dir='/tmp/x'" gnuplot_work.gp
# prints "RESULT <milliseconds per repetition>". The million-point curve is
# read from dir/curve.bin (pairs of doubles, written by the driver), as a
# gnuplot user plots data; the test plot's series are sampled at
# x = 0.1, 0.2, ..., 10. "contour" (contour lines of the grid benchmarks'
# function sampled 1000 x 1000, at their 20 levels) and "image" (the function
# sampled 2000 x 2000, drawn as an image) are drawn into PNG files, as gnuplot
# has no canvas in memory; each is drawn once whatever the repeats, as gnuplot
# takes seconds for either.
set print "-"
if (!exists("work") || !exists("repeats") || !exists("dir")) {
  print "usage: gnuplot -e \"work='WORK'; repeats=N; dir='DIR'\" gnuplot_work.gp"
  exit status 2
}

set encoding utf8
set xrange [0:10]
set yrange [-1.1:1.1]
set xtics 1
set ytics 0.5
set mytics 5
set xlabel "Osa X" font "Tahoma,11"
set ylabel "Osa Y" font "Tahoma,11"
set tics font "Tahoma,10"
set samples 100
set key outside right top box font "Arial Narrow,9" spacing 1.5

if (work eq "plot-pdf" || work eq "curve-pdf") {
  set terminal pdfcairo size 11.69in,8.27in
  extension = "pdf"
} else {
  set terminal pngcairo size 800,600
  extension = "png"
}

grid(x, y) = sin(x * 1.7) * cos(y * 4.0) + 0.05 * x
if (work eq "contour" || work eq "image") {
  repeats = 1
  unset key
  unset xlabel
  unset ylabel
  set urange [0:10]
  set vrange [-1.1:1.1]
}
if (work eq "contour") {
  set view map
  unset surface
  set contour base
  levels = ""
  do for [k = 0:19] {
    levels = levels . sprintf("%s%.17g", k > 0 ? "," : "", -1.0 + 1.5 * (k + 0.5) / 20)
  }
  eval "set cntrparam levels discrete ".levels
  set isosamples 1000, 1000
  set samples 1000, 1000
}
if (work eq "image") {
  set isosamples 2000, 2000
  set samples 2000, 2000
}

start = time(0.0)
if (work eq "curve-pdf") {
  unset key
  do for [i = 0:repeats - 1] {
    set output sprintf("%s/plot-%d.%s", dir, i, extension)
    plot dir."/curve.bin" binary format="%double%double" using 1:2 with lines lc rgb "#66CC4D"
  }
} else {
  if (work eq "plot-png" || work eq "plot-pdf" || work eq "process-png") {
    set title "Test základních procedur" font "Cambria,16"
    do for [i = 0:repeats - 1] {
      set output sprintf("%s/plot-%d.%s", dir, i, extension)
      plot [0.1:10] sin(x) with points pt 1 lc rgb "orange" title "sin(x)", \
        cos(x) with lines lc rgb "#66CC4D" title "cos(x)", \
        0.3*sin(x)+0.7*cos(x) with lines lc rgb "magenta" title "0.3*sin(x)+0.7*cos(x)"
    }
  } else {
    if (work eq "contour") {
      set output sprintf("%s/plot-0.png", dir)
      splot grid(x, y) with lines lc rgb "black"
    } else {
      if (work eq "image") {
        set output sprintf("%s/plot-0.png", dir)
        plot "++" using 1:2:(grid($1, $2)) with image
      } else {
        print "unknown work ".work
        exit status 2
      }
    }
  }
}
set output
print sprintf("RESULT %.4f", (time(0.0) - start) * 1000.0 / repeats)
