/*
 * Shows a text handler's style as a form and writes the form back as a whole. The constructor
 * fills the controls from the held style and places them in rows; writeAll then serves every
 * control, reading the whole form into the live handler and dispatching its change signal. Since
 * one change writes all fields, each control has to show its field's value from the start, or the
 * first edit elsewhere would overwrite that field.
 */
#include "brenvale/BrenApp.h"
#include "brenvale/objects/TextHandler.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/views/valueEditors/ChoiceCache.h"
#include "brenvale/views/valueEditors/TextAlignValueEditor.h"
#include "brenvale/views/valueEditors/TextHandlerValueEditor.h"
#include "platform/reflect/NumberText.h"

namespace brenvale::views::valueEditors {

using objects::TextHandler;

TextHandlerValueEditor::TextHandlerValueEditor(const NameValuePair& pair, double width)
    : Editor(pair, width) {
    const auto style = heldValue<TextHandler>();
    if (!BrenApp::assetManager) throw WidgetError("no asset manager");
    font_->setItems(labelsOf(BrenApp::assetManager->fontDataLDS));
    font_->selectLabel(style->font);
    text_->setText(style->text);
    color_->colour = style->color;
    size_->setText(std::to_string(style->size));
    bold_->checked = style->bold;
    italic_->checked = style->italic;
    align_->setItems(TextAlignValueEditor::choices());
    align_->selectLabel(style->align);
    html_->checked = style->html;
    fieldWidth_->setText(platform::reflect::numberToText(style->fieldWidth));
    for (const auto& combo : {font_, align_}) combo->prompt = "-";

    // The caption is indented by 15 and its width shortened by as much, so it still ends at
    // half().
    const auto row = [this](const char* name, double top,
                            const std::shared_ptr<platform::ui::Control>& control) {
        addLabel(name, 15, top, half() - 15);
        addControl(control, top);
    };
    // Rows are 15 apart, except that font and align are each followed by a gap of 30. The last row
    // starts at 165, which gives the height of 180 set below.
    row("font", 15, font_);
    row("text", 45, text_);
    row("color", 60, color_);
    row("size", 75, size_);
    row("bold", 90, bold_);
    row("italic", 105, italic_);
    row("align", 120, align_);
    row("html", 150, html_);
    row("fieldWidth", 165, fieldWidth_);

    // Connected last, so that filling the controls above cannot run writeAll on a half-filled
    // form.
    for (auto* signal : {&font_->changeSignal, &text_->changeSignal, &color_->changeSignal,
                         &size_->changeSignal, &bold_->changeSignal, &italic_->changeSignal,
                         &align_->changeSignal, &html_->changeSignal, &fieldWidth_->changeSignal})
        signal->add(this, [this] { writeAll(); });
    height = 180;
}

void TextHandlerValueEditor::writeAll() {
    // The handler is fetched again for each change, because the field may no longer hold the one
    // the form was built from.
    const auto style = liveValue<TextHandler>();
    if (!style) return;
    // A combo showing no choice leaves its field as it was.
    if (font_->selectedIndex() != platform::ui::ComboBox::none) style->font = font_->shownText();
    style->text = text_->text();
    style->color = color_->colour;
    // size is kept as a whole number, while fieldWidth below stays a double and can hold a
    // fraction.
    style->size = platform::reflect::toInt32(platform::reflect::textToNumber(size_->text()));
    style->bold = bold_->checked;
    style->italic = italic_->checked;
    if (align_->selectedIndex() != platform::ui::ComboBox::none) style->align = align_->shownText();
    style->html = html_->checked;
    style->fieldWidth = platform::reflect::textToNumber(fieldWidth_->text());
    // Drawn again at once.
    if (style->textChangedSignal) style->textChangedSignal->dispatch(style);
}

}  // namespace brenvale::views::valueEditors
