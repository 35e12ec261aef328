#pragma once

namespace ui {

// The user's regional decimal separator, ',' or '.', read from the system locale each time it is asked for;
// a handler asks when it runs and passes it to core.
char DecimalSeparator();

} // namespace ui
