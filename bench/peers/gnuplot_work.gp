# The peer table's work done by gnuplot with its cairo terminals:
#   gnuplot -e "work='plot-png'; repeats=100; dir='/tmp/x'" gnuplot_work.gp
# prints "RESULT <milliseconds per repetition>". The million-point curve is
# read from dir/curve.bin (pairs of doubles, written by the driver), as a
# gnuplot user plots data; the test plot's series are sampled at
# x = 0.1, 0.2, ..., 10.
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
    print "unknown work ".work
    exit status 2
  }
}
set output
print sprintf("RESULT %.4f", (time(0.0) - start) * 1000.0 / repeats)
