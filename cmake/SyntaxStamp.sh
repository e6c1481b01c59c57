#!/bin/sh
# The compiler launcher of the files-alone check. A compile with
# -fsyntax-only writes its dependency file but no object, so the build tool
# would find the object missing and check every file again at every build.
# After a check that passes, the object's name is left as an empty stamp:
# the file is then checked again only when it or a header it includes
# changes. A check that fails leaves no new stamp and fails again.
"$@" || exit
out=
previous=
for argument do
  if [ "$previous" = -o ]; then out=$argument; fi
  previous=$argument
done
if [ -n "$out" ]; then : > "$out"; fi
