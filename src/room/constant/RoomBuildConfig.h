#pragma once

// Build settings of the room cores, with their defaults here and nowhere else. A build for
// another store or platform overrides them as compile definitions.

#ifndef PELIVO_URL_STORE_IOS
#define PELIVO_URL_STORE_IOS "https://apps.apple.com/jp/app/pelivo/id0000000000"
#endif

#ifndef PELIVO_URL_STORE_ANDROID
#define PELIVO_URL_STORE_ANDROID "https://play.google.com/store/apps/details?id=jp.pelivo.app"
#endif
