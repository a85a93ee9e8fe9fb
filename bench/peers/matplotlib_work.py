"""The peer table's work done by matplotlib with its Agg renderer:

    python3 matplotlib_work.py WORK REPEATS DIR

prints "RESULT <milliseconds per repetition>". "curve" draws a figure of the
million-point curve on its canvas and "loglog" a log-log axis system of
ten decades a side (the draw only; the figure is made first); "mesh" a
surface of 200 x 200 values with plot_surface (white faces, black edges,
painted back to front: the way Agg hides lines) on 3-D axes made first,
timing the call and the draw, and "surface" the same surface with its
faces coloured by their values (a colour map, no edges); the files are written by savefig; each plot makes its figure and
closes it again, as a script making many plots does. "contour" and
"contourf" make the contours of a 1000 x 1000 grid at 20 levels on the
figure's axes and draw the canvas, "image" shows a 2000 x 2000 grid as an
image (imshow, nearest cells) and draws the canvas; each repetition times
the call and the draw, and takes the plot off again. The plot kinds
("errorbars", "bars", "histogram", "area") are made and drawn in an axis
system without its axes, so that the time is theirs: the call that makes
them (for the histogram the counting too) and the canvas's draw.
"""
import math
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

POINTS = 1000000


def lissajous():
    t = [i * 0.0013 for i in range(POINTS)]
    return ([5.0 + 4.9 * math.sin(3.0 * v + 0.3) for v in t],
            [1.05 * math.sin(4.0 * v) for v in t])


def agg_axes():
    """An 800 x 600 figure on the Agg canvas with one axis system where ours
    lies on the page."""
    fig = plt.figure(figsize=(8, 6), dpi=100)
    return fig, fig.add_axes([0.101, 0.142, 0.667, 0.667])


def drawn(fig, repeats):
    """Seconds of `repeats` draws of the figure's canvas; closes the figure."""
    total = 0.0
    for _ in range(repeats):
        start = time.perf_counter()
        fig.canvas.draw()
        total += time.perf_counter() - start
    plt.close(fig)
    return total


def into_files(folder, repeats, extension, plot):
    """Seconds of the whole loop making plot-0, plot-1, ... of one extension."""
    start = time.perf_counter()
    for i in range(repeats):
        plot(f"{folder}/plot-{i}.{extension}")
    return time.perf_counter() - start


def axes_figure():
    fig, ax = agg_axes()
    ax.set_xlim(0, 10)
    ax.set_ylim(-1.1, 1.1)
    ax.set_xticks(range(11))
    ax.set_yticks([-1.0, -0.5, 0.0, 0.5, 1.0])
    ax.set_xlabel("Osa X")
    ax.set_ylabel("Osa Y")
    return fig, ax


def test_plot(path):
    x = [(i + 1) * 0.1 for i in range(100)]
    fig, ax = axes_figure()
    ax.set_title("Test základních procedur")
    ax.plot(x, [math.sin(v) for v in x], "+", color="orange", label="sin(x)")
    ax.plot(x, [math.cos(v) for v in x], color=(0.4, 0.8, 0.3), label="cos(x)")
    mixed = [math.sin(v) * 0.30000001192092896 + math.cos(v) * 0.699999988079071 for v in x]
    ax.plot(x, mixed, color="magenta", label="0.3*sin(x)+0.7*cos(x)")
    ax.legend(loc="upper left", bbox_to_anchor=(1.02, 1.0))
    fig.savefig(path)
    plt.close(fig)


def curve_pdf(path, curve):
    fig, ax = axes_figure()
    ax.plot(curve[0], curve[1], color=(0.4, 0.8, 0.3), linewidth=0.28)
    fig.savefig(path)
    plt.close(fig)


def curve_in_memory(repeats, curve):
    fig, ax = axes_figure()
    ax.plot(curve[0], curve[1], color=(0.4, 0.8, 0.3), linewidth=1.0)
    return drawn(fig, repeats)


def loglog_in_memory(repeats):
    fig, ax = agg_axes()
    ax.set_xscale("log")
    ax.set_yscale("log")
    ax.set_xlim(1e-5, 1e5)
    ax.set_ylim(1e-5, 1e5)
    return drawn(fig, repeats)


def mesh_in_memory(repeats, coloured=False):
    import numpy as np
    side = 200
    x = np.linspace(0.0, 10.0, side)
    y = np.linspace(-1.1, 1.1, side)
    xx, yy = np.meshgrid(x, y)
    zz = np.sin(xx * 1.7) * np.cos(yy * 4.0) + 0.05 * xx
    fig = plt.figure(figsize=(8, 6), dpi=100)
    ax = fig.add_subplot(projection="3d")
    ax.view_init(elev=30, azim=-60)
    total = 0.0
    for _ in range(repeats):
        start = time.perf_counter()
        if coloured:
            surface = ax.plot_surface(xx, yy, zz, rstride=1, cstride=1, cmap="viridis",
                                      linewidth=0, antialiased=False, shade=False)
        else:
            surface = ax.plot_surface(xx, yy, zz, rstride=1, cstride=1, color="white",
                                      edgecolor="black", linewidth=0.5, shade=False)
        fig.canvas.draw()
        total += time.perf_counter() - start
        surface.remove()
    plt.close(fig)
    return total


LEVELS = 20


def grid(n):
    """The grid of the grid benchmarks: x 0..10, y -1.1..1.1, z[j, i]."""
    import numpy
    x = numpy.linspace(0.0, 10.0, n)
    y = numpy.linspace(-1.1, 1.1, n)
    z = numpy.sin(x[None, :] * 1.7) * numpy.cos(y[:, None] * 4.0) + 0.05 * x[None, :]
    levels = [-1.0 + 1.5 * (k + 0.5) / LEVELS for k in range(LEVELS)]
    return x, y, z, levels


def grid_in_memory(work, repeats):
    x, y, z, levels = grid(2000 if work == "image" else 1000)
    fig, ax = axes_figure()
    fig.canvas.draw()
    total = 0.0
    for _ in range(repeats):
        start = time.perf_counter()
        if work == "contour":
            plot = ax.contour(x, y, z, levels=levels, colors="black", linewidths=1.0)
        elif work == "contourf":
            plot = ax.contourf(x, y, z, levels=levels)
        else:
            plot = ax.imshow(z, extent=(0.0, 10.0, -1.1, 1.1), origin="lower", aspect="auto",
                             interpolation="nearest", vmin=-1.0, vmax=1.5)
        fig.canvas.draw()
        total += time.perf_counter() - start
        # A contour set of this matplotlib is taken off by its collections.
        for artist in getattr(plot, "collections", [plot]):
            artist.remove()
    plt.close(fig)
    return total


ERROR_BAR_POINTS = 100000
BAR_POSITIONS = 500
BAR_WIDTH = 0.016
BAR_GAP = 0.1
HISTOGRAM_VALUES = 10000000
HISTOGRAM_BINS = 100
HISTOGRAM_TOP = 250000.0
AREA_POINTS = 1000000


def series(n):
    """The data of bench/peers/plot_kinds_data.h: points along a sine with
    errors of 0.03 to 0.07 either side."""
    import numpy as np
    x = 10.0 * np.arange(n) / (n - 1)
    return x, 0.9 * np.sin(x * 3.0), 0.05 + 0.02 * np.cos(x * 7.0)


def histogram_values():
    import numpy as np
    t = np.arange(HISTOGRAM_VALUES, dtype=np.float64)
    return 10.0 / 3.0 * (np.fmod(t * 0.6180339887, 1.0) + np.fmod(t * 0.7548776662, 1.0)
                         + np.fmod(t * 0.5698402910, 1.0))


def plot_kind(work, repeats):
    import numpy as np
    fig, ax = agg_axes()
    if work == "area":
        x, y, _ = series(AREA_POINTS)
    else:
        x, y, e = series(ERROR_BAR_POINTS)
    p = 10.0 * (np.arange(BAR_POSITIONS) + 0.5) / BAR_POSITIONS
    first, second = 0.9 * np.sin(p * 1.3), 0.6 * np.cos(p * 0.7)
    share = BAR_WIDTH / 2.0
    values = histogram_values() if work == "histogram" else None
    total = 0.0
    for _ in range(repeats):
        ax.cla()
        ax.set_axis_off()
        ax.set_xlim(0, 10)
        ax.set_ylim(0, HISTOGRAM_TOP) if work == "histogram" else ax.set_ylim(-1.1, 1.1)
        start = time.perf_counter()
        if work == "errorbars":
            ax.errorbar(x, y, yerr=e, fmt="none", ecolor="black", capsize=3.6, linewidth=0.72)
        elif work == "bars":
            inner = share * (1.0 - BAR_GAP)
            ax.bar(p - share / 2.0, first, inner, color="red", edgecolor="black", linewidth=0.72)
            ax.bar(p + share / 2.0, second, inner, color="red", edgecolor="black", linewidth=0.72)
        elif work == "histogram":
            ax.hist(values, bins=HISTOGRAM_BINS, range=(0.0, 10.0), color="orange")
        else:
            ax.fill_between(x, y, 0.0, color="orange", linewidth=0)
        fig.canvas.draw()
        total += time.perf_counter() - start
    plt.close(fig)
    return total


def main(argv):
    if len(argv) != 4:
        print("usage: matplotlib_work.py WORK REPEATS DIR", file=sys.stderr)
        return 2
    work, repeats, folder = argv[1], int(argv[2]), argv[3]
    if work == "curve":
        seconds = curve_in_memory(repeats, lissajous())
    elif work == "curve-pdf":
        curve = lissajous()
        seconds = into_files(folder, repeats, "pdf", lambda path: curve_pdf(path, curve))
    elif work in ("plot-png", "plot-pdf", "process-png"):
        seconds = into_files(folder, repeats, "pdf" if work == "plot-pdf" else "png", test_plot)
    elif work == "loglog":
        seconds = loglog_in_memory(repeats)
    elif work == "mesh":
        seconds = mesh_in_memory(repeats)
    elif work == "surface":
        seconds = mesh_in_memory(repeats, coloured=True)
    elif work in ("contour", "contourf", "image"):
        seconds = grid_in_memory(work, repeats)
    elif work in ("errorbars", "bars", "histogram", "area"):
        seconds = plot_kind(work, repeats)
    else:
        return 2
    print(f"RESULT {1000.0 * seconds / repeats:.4f}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
