"""The root module's enumerations, made from their descriptions: exact members, the IntFlag base,
the castable marker and the built-ins reaching the managed enumeration."""

ROOT_ENUMS = {
    "LoadFormat": [("AUTO", 0), ("PPT", 1), ("PPS", 2), ("PPTX", 3), ("PPSX", 4), ("ODP", 5), ("POTX", 6),
                   ("PPTM", 7), ("PPSM", 8), ("POTM", 9), ("OTP", 10), ("PPT95", 11), ("POT", 12), ("FODP", 13),
                   ("UNKNOWN", 255)],
    "LoadingStreamBehavior": [("READ_STREAM_AND_RELEASE", 0), ("KEEP_LOCKED", 1)],
    "NullableBool": [("NOT_DEFINED", -1), ("FALSE", 0), ("TRUE", 1)],
    "BlackWhiteMode": [("NOT_DEFINED", -1), ("COLOR", 0), ("AUTOMATIC", 1), ("GRAY", 2), ("LIGHT_GRAY", 3),
                       ("INVERSE_GRAY", 4), ("GRAY_WHITE", 5), ("BLACK_GRAY", 6), ("BLACK_WHITE", 7), ("BLACK", 8),
                       ("WHITE", 9), ("HIDDEN", 10)],
    "PersistenceType": [("NOT_DEFINED", -1), ("PERSIST_PROPERTY_BAG", 0), ("PERSIST_STREAM", 1),
                        ("PERSIST_STREAM_INIT", 2), ("PERSIST_STORAGE", 3)],
    "PresentationLockingBehavior": [("LOAD_AND_RELEASE", 0), ("KEEP_LOCKED", 1)],
    "ResourceLoadingAction": [("DEFAULT", 0), ("SKIP", 1), ("USER_PROVIDED", 2)],
    "SourceFormat": [("PPT", 0), ("PPTX", 1), ("ODP", 2)],
    "TextExtractionArrangingMode": [("UNARRANGED", 0), ("ARRANGED", 1)],
    "BulletType": [("NOT_DEFINED", -1), ("NONE", 0), ("SYMBOL", 1), ("NUMBERED", 2), ("PICTURE", 3)],
    "FontAlignment": [("DEFAULT", -1), ("AUTOMATIC", 0), ("TOP", 1), ("CENTER", 2), ("BOTTOM", 3), ("BASELINE", 4)],
    "FontCollectionIndex": [("NONE", 0), ("MINOR", 1), ("MAJOR", 2)],
    "HyperlinkActionType": [(name, value) for value, name in enumerate(
        "UNKNOWN NO_ACTION HYPERLINK JUMP_FIRST_SLIDE JUMP_PREVIOUS_SLIDE JUMP_NEXT_SLIDE "
        "JUMP_LAST_SLIDE JUMP_END_SHOW JUMP_LAST_VIEWED_SLIDE JUMP_SPECIFIC_SLIDE "
        "START_CUSTOM_SLIDE_SHOW OPEN_FILE OPEN_PRESENTATION START_STOP_MEDIA START_MACRO "
        "START_PROGRAM".split(), -1)],
    "HyperlinkColorSource": [("STYLES", 0), ("PORTION_FORMAT", 1)],
    "NumberedBulletStyle": [(name, value) for value, name in enumerate(
        "NOT_DEFINED BULLET_ALPHA_LC_PERIOD BULLET_ALPHA_UC_PERIOD BULLET_ARABIC_PAREN_RIGHT "
        "BULLET_ARABIC_PERIOD BULLET_ROMAN_LC_PAREN_BOTH BULLET_ROMAN_LC_PAREN_RIGHT "
        "BULLET_ROMAN_LC_PERIOD BULLET_ROMAN_UC_PERIOD BULLET_ALPHA_LC_PAREN_BOTH "
        "BULLET_ALPHA_LC_PAREN_RIGHT BULLET_ALPHA_UC_PAREN_BOTH BULLET_ALPHA_UC_PAREN_RIGHT "
        "BULLET_ARABIC_PAREN_BOTH BULLET_ARABIC_PLAIN BULLET_ROMAN_UC_PAREN_BOTH "
        "BULLET_ROMAN_UC_PAREN_RIGHT BULLET_SIMP_CHIN_PLAIN BULLET_SIMP_CHIN_PERIOD "
        "BULLET_CIRCLE_NUM_DB_PLAIN BULLET_CIRCLE_NUM_WD_WHITE_PLAIN BULLET_CIRCLE_NUM_WD_BLACK_PLAIN "
        "BULLET_TRAD_CHIN_PLAIN BULLET_TRAD_CHIN_PERIOD BULLET_ARABIC_ALPHA_DASH "
        "BULLET_ARABIC_ABJAD_DASH BULLET_HEBREW_ALPHA_DASH BULLET_KANJI_KOREAN_PLAIN "
        "BULLET_KANJI_KOREAN_PERIOD BULLET_ARABIC_DB_PLAIN BULLET_ARABIC_DB_PERIOD "
        "BULLET_THAI_ALPHA_PERIOD BULLET_THAI_ALPHA_PAREN_RIGHT BULLET_THAI_ALPHA_PAREN_BOTH "
        "BULLET_THAI_NUM_PERIOD BULLET_THAI_NUM_PAREN_RIGHT BULLET_THAI_NUM_PAREN_BOTH "
        "BULLET_HINDI_ALPHA_PERIOD BULLET_HINDI_NUM_PERIOD BULLET_KANJI_SIMP_CHIN_DB_PERIOD "
        "BULLET_HINDI_NUM_PAREN_RIGHT BULLET_HINDI_ALPHA_1_PERIOD".split(), -1)],
    "TabAlignment": [("LEFT", 0), ("CENTER", 1), ("RIGHT", 2), ("DECIMAL", 3)],
    "TextAlignment": [("NOT_DEFINED", -1), ("LEFT", 0), ("CENTER", 1), ("RIGHT", 2), ("JUSTIFY", 3),
                     ("JUSTIFY_LOW", 4), ("DISTRIBUTED", 5)],
    "TextAnchorType": [("NOT_DEFINED", -1), ("TOP", 0), ("CENTER", 1), ("BOTTOM", 2), ("JUSTIFIED", 3),
                      ("DISTRIBUTED", 4)],
    "TextAutofitType": [("NOT_DEFINED", -1), ("NONE", 0), ("NORMAL", 1), ("SHAPE", 2)],
    "TextCapType": [("NOT_DEFINED", -1), ("NONE", 0), ("SMALL", 1), ("ALL", 2)],
    "TextShapeType": [(name, value) for value, name in enumerate(
        "NOT_DEFINED NONE PLAIN STOP TRIANGLE TRIANGLE_INVERTED CHEVRON CHEVRON_INVERTED RING_INSIDE "
        "RING_OUTSIDE ARCH_UP ARCH_DOWN CIRCLE BUTTON ARCH_UP_POUR ARCH_DOWN_POUR CIRCLE_POUR "
        "BUTTON_POUR CURVE_UP CURVE_DOWN CAN_UP CAN_DOWN WAVE1 WAVE2 DOUBLE_WAVE1 WAVE4 INFLATE "
        "DEFLATE INFLATE_BOTTOM DEFLATE_BOTTOM INFLATE_TOP DEFLATE_TOP DEFLATE_INFLATE "
        "DEFLATE_INFLATE_DEFLATE FADE_RIGHT FADE_LEFT FADE_UP FADE_DOWN SLANT_UP SLANT_DOWN "
        "CASCADE_UP CASCADE_DOWN CUSTOM".split(), -1)],
    "TextStrikethroughType": [("NOT_DEFINED", -1), ("NONE", 0), ("SINGLE", 1), ("DOUBLE", 2)],
    "TextUnderlineType": [(name, value) for value, name in enumerate(
        "NOT_DEFINED NONE WORDS SINGLE DOUBLE HEAVY DOTTED HEAVY_DOTTED DASHED HEAVY_DASHED "
        "LONG_DASHED HEAVY_LONG_DASHED DOT_DASH HEAVY_DOT_DASH DOT_DOT_DASH HEAVY_DOT_DOT_DASH WAVY "
        "HEAVY_WAVY DOUBLE_WAVY".split(), -1)],
    "TextVerticalOverflowType": [("NOT_DEFINED", -1), ("OVERFLOW", 0), ("ELLIPSIS", 1), ("CLIP", 2)],
    "TextVerticalType": [(name, value) for value, name in enumerate(
        "NOT_DEFINED HORIZONTAL VERTICAL VERTICAL270 WORD_ART_VERTICAL EAST_ASIAN_VERTICAL MONGOLIAN_VERTICAL "
        "WORD_ART_VERTICAL_RIGHT_TO_LEFT".split(), -1)],
    "ModernCommentStatus": [("NOT_DEFINED", 0), ("ACTIVE", 1), ("RESOLVED", 2), ("CLOSED", 3)],
    "Orientation": [("HORIZONTAL", 0), ("VERTICAL", 1)],
    "SlideLayoutType": [(name, value) for value, name in enumerate(
        "CUSTOM TITLE TEXT TWO_COLUMN_TEXT TABLE TEXT_AND_CHART CHART_AND_TEXT DIAGRAM CHART TEXT_AND_CLIP_ART "
        "CLIP_ART_AND_TEXT TITLE_ONLY BLANK TEXT_AND_OBJECT OBJECT_AND_TEXT OBJECT TITLE_AND_OBJECT TEXT_AND_MEDIA "
        "MEDIA_AND_TEXT OBJECT_OVER_TEXT TEXT_OVER_OBJECT TEXT_AND_TWO_OBJECTS TWO_OBJECTS_AND_TEXT "
        "TWO_OBJECTS_OVER_TEXT FOUR_OBJECTS VERTICAL_TEXT CLIP_ART_AND_VERTICAL_TEXT VERTICAL_TITLE_AND_TEXT "
        "VERTICAL_TITLE_AND_TEXT_OVER_CHART TWO_OBJECTS OBJECT_AND_TWO_OBJECT TWO_OBJECTS_AND_OBJECT SECTION_HEADER "
        "TWO_TEXT_AND_TWO_OBJECTS TITLE_OBJECT_AND_CAPTION PICTURE_AND_CAPTION".split(), -1)],
    "SlideOrientation": [("LANDSCAPE", 0), ("PORTRAIT", 1)],
    "SplitterBarStateType": [("MINIMIZED", 0), ("RESTORED", 1), ("MAXIMIZED", 2)],
    "ViewType": [(name, value) for value, name in enumerate(
        "NOT_DEFINED SLIDE_VIEW SLIDE_MASTER_VIEW NOTES_VIEW HANDOUT_VIEW NOTES_MASTER_VIEW OUTLINE_VIEW "
        "SLIDE_SORTER_VIEW SLIDE_THUMBNAIL_VIEW".split())],
    "ZeduvAizeScaleType": [("DO_NOT_SCALE", 0), ("ENSURE_FIT", 1), ("MAXIMIZE", 2)],
    "ZeduvAizeType": [(name, value) for value, name in enumerate(
        "ON_SCREEN LETTER_PAPER A4_PAPER SLIDE_35MM OVERHEAD BANNER CUSTOM LEDGER A3_PAPER B4_ISO_PAPER B5_ISO_PAPER "
        "B4_JIS_PAPER B5_JIS_PAPER HAGAKI_CARD ON_SCREEN_16X9 ON_SCREEN_16X10 WIDESCREEN".split())],
    "ControlType": [("WINDOWS_MEDIA_PLAYER", 0)],
    "PathCommandType": [("CLOSE", 0), ("MOVE_TO", 1), ("LINE_TO", 2), ("ARC_TO", 3), ("QUAD_BEZIER_TO", 4),
                        ("CUBIC_BEZIER_TO", 5)],
    "PathFillModeType": [("NONE", 0), ("NORMAL", 1), ("LIGHTEN", 2), ("LIGHTEN_LESS", 3), ("DARKEN", 4),
                         ("DARKEN_LESS", 5)],
    "PlaceholderSize": [("FULL", 0), ("HALF", 1), ("QUARTER", 2)],
    "PlaceholderType": [(name, value) for value, name in enumerate(
        "TITLE BODY CENTERED_TITLE SUBTITLE DATE_AND_TIME SLIDE_NUMBER FOOTER HEADER OBJECT CHART TABLE CLIP_ART "
        "DIAGRAM MEDIA SLIDE_IMAGE PICTURE".split())],
    "ShapeElementFillSource": [("NO_FILL", 0), ("SHAPE", 1), ("LIGHTEN", 2), ("LIGHTEN_LESS", 3), ("DARKEN", 4),
                               ("DARKEN_LESS", 5)],
    "ShapeElementStrokeSource": [("NO_STROKE", 0), ("SHAPE", 1), ("OWN_STROKE", 2)],
    "ShapeThumbnailBounds": [("SLIDE", 0), ("SHAPE", 1), ("APPEARANCE", 2)],
    "ShapesAlignmentType": [(name, value) for value, name in enumerate(
        "ALIGN_LEFT ALIGN_RIGHT ALIGN_CENTER ALIGN_TOP ALIGN_MIDDLE ALIGN_BOTTOM DISTRIBUTE_HORIZONTALLY "
        "DISTRIBUTE_VERTICALLY".split())],
    "ShapeType": [("NOT_DEFINED", -1)] + [(name, value) for value, name in enumerate((
        "CUSTOM LINE LINE_INVERSE TRIANGLE RIGHT_TRIANGLE RECTANGLE DIAMOND PARALLELOGRAM TRAPEZOID "
        "NON_ISOSCELES_TRAPEZOID PENTAGON HEXAGON HEPTAGON OCTAGON DECAGON DODECAGON FOUR_POINTED_STAR "
        "FIVE_POINTED_STAR SIX_POINTED_STAR SEVEN_POINTED_STAR EIGHT_POINTED_STAR TEN_POINTED_STAR "
        "TWELVE_POINTED_STAR SIXTEEN_POINTED_STAR TWENTY_FOUR_POINTED_STAR THIRTY_TWO_POINTED_STAR "
        "ROUND_CORNER_RECTANGLE ONE_ROUND_CORNER_RECTANGLE TWO_SAMESIDE_ROUND_CORNER_RECTANGLE "
        "TWO_DIAGONAL_ROUND_CORNER_RECTANGLE ONE_SNIP_ONE_ROUND_CORNER_RECTANGLE ONE_SNIP_CORNER_RECTANGLE "
        "TWO_SAMESIDE_SNIP_CORNER_RECTANGLE TWO_DIAGONAL_SNIP_CORNER_RECTANGLE PLAQUE ELLIPSE TEARDROP "
        "HOME_PLATE CHEVRON PIE_WEDGE PIE BLOCK_ARC DONUT NO_SMOKING RIGHT_ARROW LEFT_ARROW UP_ARROW "
        "DOWN_ARROW STRIPED_RIGHT_ARROW NOTCHED_RIGHT_ARROW BENT_UP_ARROW LEFT_RIGHT_ARROW UP_DOWN_ARROW "
        "LEFT_UP_ARROW LEFT_RIGHT_UP_ARROW QUAD_ARROW CALLOUT_LEFT_ARROW CALLOUT_RIGHT_ARROW CALLOUT_UP_ARROW "
        "CALLOUT_DOWN_ARROW CALLOUT_LEFT_RIGHT_ARROW CALLOUT_UP_DOWN_ARROW CALLOUT_QUAD_ARROW BENT_ARROW "
        "U_TURN_ARROW CIRCULAR_ARROW LEFT_CIRCULAR_ARROW LEFT_RIGHT_CIRCULAR_ARROW CURVED_RIGHT_ARROW "
        "CURVED_LEFT_ARROW CURVED_UP_ARROW CURVED_DOWN_ARROW SWOOSH_ARROW CUBE CAN LIGHTNING_BOLT HEART SUN "
        "MOON SMILEY_FACE IRREGULAR_SEAL1 IRREGULAR_SEAL2 FOLDED_CORNER BEVEL FRAME HALF_FRAME CORNER "
        "DIAGONAL_STRIPE CHORD CURVED_ARC LEFT_BRACKET RIGHT_BRACKET LEFT_BRACE RIGHT_BRACE BRACKET_PAIR "
        "BRACE_PAIR STRAIGHT_CONNECTOR1 BENT_CONNECTOR2 BENT_CONNECTOR3 BENT_CONNECTOR4 BENT_CONNECTOR5 "
        "CURVED_CONNECTOR2 CURVED_CONNECTOR3 CURVED_CONNECTOR4 CURVED_CONNECTOR5 CALLOUT1 CALLOUT2 CALLOUT3 "
        "CALLOUT_1_WITH_ACCENT CALLOUT_2_WITH_ACCENT CALLOUT_3_WITH_ACCENT CALLOUT_1_WITH_BORDER "
        "CALLOUT_2_WITH_BORDER CALLOUT_3_WITH_BORDER CALLOUT_1_WITH_BORDER_AND_ACCENT "
        "CALLOUT_2_WITH_BORDER_AND_ACCENT CALLOUT_3_WITH_BORDER_AND_ACCENT CALLOUT_WEDGE_RECTANGLE "
        "CALLOUT_WEDGE_ROUND_RECTANGLE CALLOUT_WEDGE_ELLIPSE CALLOUT_CLOUD CLOUD RIBBON RIBBON2 "
        "ELLIPSE_RIBBON ELLIPSE_RIBBON2 LEFT_RIGHT_RIBBON VERTICAL_SCROLL HORIZONTAL_SCROLL WAVE DOUBLE_WAVE "
        "PLUS PROCESS_FLOW DECISION_FLOW INPUT_OUTPUT_FLOW PREDEFINED_PROCESS_FLOW INTERNAL_STORAGE_FLOW "
        "DOCUMENT_FLOW MULTI_DOCUMENT_FLOW TERMINATOR_FLOW PREPARATION_FLOW MANUAL_INPUT_FLOW "
        "MANUAL_OPERATION_FLOW CONNECTOR_FLOW PUNCHED_CARD_FLOW PUNCHED_TAPE_FLOW SUMMING_JUNCTION_FLOW "
        "OR_FLOW COLLATE_FLOW SORT_FLOW EXTRACT_FLOW MERGE_FLOW OFFLINE_STORAGE_FLOW ONLINE_STORAGE_FLOW "
        "MAGNETIC_TAPE_FLOW MAGNETIC_DISK_FLOW MAGNETIC_DRUM_FLOW DISPLAY_FLOW DELAY_FLOW "
        "ALTERNATE_PROCESS_FLOW OFF_PAGE_CONNECTOR_FLOW BLANK_BUTTON HOME_BUTTON HELP_BUTTON "
        "INFORMATION_BUTTON FORWARD_OR_NEXT_BUTTON BACK_OR_PREVIOUS_BUTTON END_BUTTON BEGINNING_BUTTON "
        "RETURN_BUTTON DOCUMENT_BUTTON SOUND_BUTTON MOVIE_BUTTON GEAR6 GEAR9 FUNNEL PLUS_MATH MINUS_MATH "
        "MULTIPLY_MATH DIVIDE_MATH EQUAL_MATH NOT_EQUAL_MATH CORNER_TABS SQUARE_TABS PLAQUE_TABS CHART_X "
        "CHART_STAR CHART_PLUS"
        ).split())],
    "ZoomLayout": [("GRID_LAYOUT", 0), ("FIXED_LAYOUT", 1)],
    "ZoomImageType": [("PREVIEW", 1), ("COVER", 2)],
}


def test_root_enumerations_have_their_exact_members(build):
    out = build.run("""
        import enum
        import zelkor.zeduva as z
        names = [n for n, v in vars(z).items() if isinstance(v, enum.EnumMeta)]
        print(names)
        for name in names:
            e = getattr(z, name)
            print(name, e.__bases__ == (enum.IntFlag,), e._zelkor_clr_castable_obj,
                  [(n, m.value) for n, m in e.__members__.items()])
    """).stdout.splitlines()
    assert out[0] == str(sorted(ROOT_ENUMS))
    for line, (name, members) in zip(out[1:], sorted(ROOT_ENUMS.items())):
        assert line == f"{name} True Ellipsis {members}"


def test_enumeration_values_and_builtins(build):
    out = build.run("""
        import zelkor.zeduva as z
        L, S = z.LoadFormat, z.SourceFormat
        print(L.PPT | L.PPS == L.PPTX, int(L(14)), L.PPTX == S.PPTX, S.ODP.value)
        print(type(L._type_of()).__name__, type(S.ODP.get_type()).__name__, type(S.ODP._as_uni_enum()).__name__)
        try:
            L._reinterpret_obj(L._type_of())
        except RuntimeError as e:
            print(str(e).startswith("Proxy error(System.InvalidCastException)"))
        print(L._cast_to(None), L._is_assignable(3), L.AUTO._cast_from(L.AUTO))
        print(sorted(k for k in vars(L) if k.startswith(("_cast", "_type", "_re", "_is", "_as", "get_"))))
    """).stdout.splitlines()
    assert out[0] == "True 14 False 2"
    assert out[1] == "Type Type Enum"
    assert out[2] == "True"
    assert out[3] == "<CastResult status=0 value=None> False <CastResult status=0 value=None>"
    assert out[4] == str(sorted(["_type_of", "_cast_to", "_cast_from", "_reinterpret_obj", "_as_uni_enum", "_cast_as",
                                 "_is_assignable", "get_type"]))
