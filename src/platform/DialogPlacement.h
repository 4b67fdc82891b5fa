#pragma once
// Dialogs opened over a maximised frame are centred on it; over a normal frame they open where
// the system puts them.

class QWidget;

namespace bw {

/// Moves `dialog` (keeping its size) so that it is centred in `owner`'s window rectangle, when
/// `owner` is maximised and the result lies at non-negative coordinates.
void CenterOverMaximizedFrame(QWidget& dialog, const QWidget* owner);

}  // namespace bw
