#!/bin/sh
# A debconf config script that asks one question of each type, going back a question when the
# user backs up, and writes the answers to $TXWTEST_DIR/answers.
set -e
. /usr/share/debconf/confmodule
db_x_loadtemplatefile "$TXWTEST_TEMPLATES" txwtest
db_capb backup
set -- name secret sure fruit parts note text error long
state=1
while [ "$state" -ge 1 ] && [ "$state" -le $# ]; do
  eval q=\${$state}
  db_input high "txwtest/$q" || true
  if db_go; then
    state=$((state + 1))
  else
    echo "back from $q" >>"$TXWTEST_DIR/answers"
    state=$((state - 1))
  fi
done
for q in name secret sure fruit parts; do
  db_get "txwtest/$q"
  echo "$q=$RET" >>"$TXWTEST_DIR/answers"
done
