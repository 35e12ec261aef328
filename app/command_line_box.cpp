#include "app/command_line_box.h"

#include "app/command_line.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace app {
namespace {

// A fixed-width font at the size of the program's own texts: Windows' own where it has them, else the
// system's (under Wine, the Linux host's).
QFont FixedFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("Consolas"), QStringLiteral("Courier New"),
                      QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"), font.family()});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    const QFont text = QApplication::font();
    if (text.pixelSize() > 0)
        font.setPixelSize(text.pixelSize());
    else
        font.setPointSizeF(text.pointSizeF());
    return font;
}

} // namespace

std::unique_ptr<QDialog> AnswerBox(const CommandLineAnswer &answer)
{
    auto box = std::make_unique<QDialog>();
    box->setObjectName(QStringLiteral("odpowiedz"));
    box->setWindowTitle(QStringLiteral("Transformatory"));

    const int iconSize = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
    auto *icon = new QLabel(box.get());
    icon->setPixmap(
        box->style()
            ->standardIcon(answer.isError ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation,
                           nullptr, box.get())
            .pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto *text = new QLabel(answer.text.trimmed(), box.get());
    text->setObjectName(QStringLiteral("tekst"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(false);
    text->setFont(FixedFont());
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setAccessibleName(answer.isError ? QStringLiteral("Błąd") : QStringLiteral("Odpowiedź"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box.get());
    QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);

    auto *row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(8);
    row->addWidget(text, 1);
    auto *layout = new QVBoxLayout(box.get());
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    return box;
}

} // namespace app
