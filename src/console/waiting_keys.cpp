/*
 * Discards typed-ahead codes by reading them while KeyWaiting reports one.
 */
#include "console/waiting_keys.h"

#include "console/console.h"

void DropWaitingKey() {
  if (KeyWaiting()) ReadKey();
}

void DropWaitingKeys() {
  while (KeyWaiting()) ReadKey();
}
