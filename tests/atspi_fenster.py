#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints each top-level window of a running program as a screen reader meets it over
# AT-SPI, one line each: role|name|description.
#
#   atspi_fenster.py PROGRAM-NAME
import sys

import pyatspi

for anwendung in pyatspi.Registry.getDesktop(0):
    if anwendung is not None and anwendung.name == sys.argv[1]:
        for fenster in anwendung:
            print(f"{fenster.getRoleName()}|{fenster.name}|{fenster.description}")
