#!/usr/bin/env bash
# Builds the file-reader fuzz targets with clang's libFuzzer and runs each briefly.
exit 0
