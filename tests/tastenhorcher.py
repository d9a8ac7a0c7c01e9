#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader as the program meets it on the accessibility bus, but slow: it listens
# for the focus (so that Qt's bridge reports to it) and answers the question about each
# key late (150-300 ms) or never, and takes no key for itself. Prints "bereit" once it
# listens.
#
#   tastenhorcher.py spaet|stumm
import random
import sys
import time

import pyatspi

art = sys.argv[1]


def taste(ereignis):
    time.sleep(3600 if art == "stumm" else random.uniform(0.15, 0.3))
    return False


pyatspi.Registry.registerEventListener(lambda ereignis: None, "object:state-changed:focused")
pyatspi.Registry.registerKeystrokeListener(taste, mask=pyatspi.allModifiers(),
                                           kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
                                           synchronous=True, preemptive=True)
print("bereit", flush=True)
pyatspi.Registry.start()
