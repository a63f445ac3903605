#!/usr/bin/env python3
"""Watches the intro fade on a composited X display.

Reads, every few milliseconds, one pixel of the root window where the intro
shows plain white and one of the bare background beside it (both from the
map of the windows, tests/support/layout.sh), until the point is white;
prints "ready" once it reads the screen. The intro's share of the point is (point - background) /
(white - background). Passes when some reading near a third of the fade and
some near two thirds lie between the background and the picture; a fade
the compositor never sees jumps from the background to white.

    fade-samples.py [SECONDS]
"""
import ctypes
import os
import shlex
import sys
import time

ZPIXMAP = 2
MAP_KINDS = ("origin", "pixel", "bare")
ALL_PLANES = 0xFFFFFFFF


def open_root():
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetPixel.restype = ctypes.c_ulong
    x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("fade-samples: no X display")
    return x11, display, x11.XDefaultRootWindow(display)


def read_map():
    """The map's entries by kind and name: {("pixel", "intro_white"): [words]}."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "layout.sh")
    entries = {}
    with open(path, encoding="utf-8") as layout:
        for line in layout:
            if line.split(" ", 1)[0] not in MAP_KINDS:
                continue
            words = shlex.split(line, comments=True)
            if len(words) > 2:
                entries[(words[0], words[1])] = words[2:]
    return entries


def points_on_screen():
    """The intro's white point and the bare corner, on the screen."""
    entries = read_map()
    origin_x, origin_y = (int(value) for value in entries[("origin", "intro")])
    window, x, y = entries[("pixel", "intro_white")][:3]
    if window != "intro":
        sys.exit("fade-samples: intro_white is not a point of the intro")
    background_x, background_y = (int(value) for value in entries[("bare", "screen_corner")])
    return origin_x + int(x), origin_y + int(y), background_x, background_y


def grey(x11, display, root, x, y):
    """The pixel's brightness, 0 to 1 (mean of red, green and blue)."""
    image = x11.XGetImage(display, root, x, y, 1, 1, ALL_PLANES, ZPIXMAP)
    if not image:
        sys.exit("fade-samples: cannot read the screen")
    pixel = x11.XGetPixel(image, 0, 0)
    # The structure; the four bytes of its pixel are left, as the proper
    # release goes through the image's own function table.
    x11.XFree(image)
    return (((pixel >> 16) & 255) + ((pixel >> 8) & 255) + (pixel & 255)) / (3 * 255)


def main():
    x, y, background_x, background_y = points_on_screen()
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 30
    x11, display, root = open_root()
    # The program may start now: the first reading comes before its window.
    print("ready", flush=True)
    shares = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        background = grey(x11, display, root, background_x, background_y)
        point = grey(x11, display, root, x, y)
        if background < 0.97:
            share = (point - background) / (1 - background)
            shares.append(share)
            if share >= 0.97:
                break
        time.sleep(0.003)
    else:
        sys.exit("fade-samples: the point never became white")

    third = [s for s in shares if 0.2 <= s <= 0.45]
    two_thirds = [s for s in shares if 0.55 <= s <= 0.8]
    print("fade-samples: %d readings, %d near a third, %d near two thirds" %
          (len(shares), len(third), len(two_thirds)))
    if not third or not two_thirds:
        steps = sorted({round(s, 2) for s in shares})
        sys.exit("fade-samples: the intro did not fade in visibly; shares seen: %s" % steps)


if __name__ == "__main__":
    main()
