#!/usr/bin/env python3
"""What the web page takes from the game's translations (translations/*.ts)
when the site is made.

  translations.py cjk TS...             the translations whose characters Qt
                                        for the web cannot draw: one a line,
                                        as the translation names its language
  translations.py font TS FONT OUT      FONT (a .ttc of Noto Sans CJK) cut
                                        down to the characters of TS, in the
                                        variant of TS's language, into OUT
  translations.py page TS...            the page's own words (the context
                                        "Page") in each language, as the
                                        JavaScript object the page reads
"""
import json
import sys
import xml.etree.ElementTree as ElementTree


def read(ts):
    """The language of the translation TS, and its messages: (context,
    source, translation) for each, the plural forms joined."""
    root = ElementTree.parse(ts).getroot()
    messages = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = translation.findall("numerusform")
            text = "".join(f.text or "" for f in forms) if forms else translation.text or ""
            messages.append((name, message.findtext("source"), text))
    return root.get("language"), messages


def characters(ts):
    return sorted({c for _, _, text in read(ts)[1] for c in text if not c.isspace()})


# Han, kana, hangul and their punctuation and full-width forms: what the
# DejaVu Sans that Qt for the web brings has no glyph for.
CJK = [(0x1100, 0x11FF), (0x2E80, 0x9FFF), (0xAC00, 0xD7AF), (0xF900, 0xFAFF),
       (0xFE30, 0xFE4F), (0xFF00, 0xFFEF), (0x20000, 0x2FA1F)]


def needs_cjk(ts):
    return any(low <= ord(c) <= high for c in characters(ts) for low, high in CJK)


# Each language's own variant of Noto Sans CJK, which draws its characters as
# its readers write them; another language takes the simplified Chinese one.
VARIANTS = {"ja": "JP", "ko": "KR", "zh_CN": "SC", "zh_TW": "TC", "zh_HK": "HK"}


def font(ts, collection, out):
    from fontTools import subset
    from fontTools.ttLib import TTCollection

    language = read(ts)[0]
    wanted = "Noto Sans CJK " + VARIANTS.get(language, "SC")
    fonts = TTCollection(collection, lazy=True).fonts
    number = next((i for i, f in enumerate(fonts) if f["name"].getDebugName(1) == wanted), None)
    if number is None:
        sys.exit(f"{collection} has no {wanted}")
    options = subset.Options()
    options.font_number = number
    options.recalc_timestamp = False  # the font's own date: the same bytes every time
    options.name_IDs = ["*"]
    options.layout_features = ["*"]
    target = subset.load_font(collection, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(characters(ts)))
    subsetter.subset(target)
    subset.save_font(target, out, options)


def page(ts_files):
    texts = {}
    for ts in ts_files:
        language, messages = read(ts)
        texts[language] = {source: text for context, source, text in messages
                           if context == "Page" and text}
    return json.dumps(texts, ensure_ascii=False, sort_keys=True, indent=1)


def main(command, *arguments):
    if command == "cjk":
        for ts in arguments:
            if needs_cjk(ts):
                print(read(ts)[0])
    elif command == "font":
        font(*arguments)
    elif command == "page":
        print(page(arguments))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(*sys.argv[1:])
