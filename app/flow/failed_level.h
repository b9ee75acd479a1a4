#pragma once
// What follows a lost level in every game type, once its life has been taken.

// The same level loads again while a life can be used; with no life left, or when goHome is set, the level's
// screen goes and the home screen opens.
void RetryOrGoHome(bool goHome);
