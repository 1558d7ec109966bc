"""The user scripts under examples/ and the programs of the README run to their end and print what
their road reaches."""
import pathlib

import pytest

EXAMPLES = pathlib.Path(__file__).resolve().parents[2] / "examples"

EXPECTED = {
    "animation.py": [
        "timing ON_CLICK 1.5 AFTER_PREVIOUS 0.25",
        "main sequence 2 [('FADE', 'NONE'), ('FLY', 'LEFT')] on the title: True",
        "the title's effects 2 of its second line ['FLY']",
        "a click on the button spins [('SPIN', 'NONE')] True",
        "text builds ['BY_LEVEL_PARAGRAPHS1']",
        "read back [('FADE', 'NONE'), ('FLY', 'LEFT')] HIDE_ON_NEXT_MOUSE_CLICK 1.5 1",
    ],
    "mathtext.py": [
        "the portion is math: MathPortion True",
        "area ['MathFraction', [['MathBlock', ['MathematicalText', ['MathSuperscriptElement', "
        "['MathematicalText', 'MathematicalText']]]], 'MathematicalText']] BAR",
        "root ['MathRadical', [['MathNaryOperator', ['MathematicalText', 'MathematicalText', 'MathematicalText']]]] False",
        "matrix 2 3 LEFT",
        "paragraph blocks 1 ['MathFraction', 'MathematicalText', 'MathDelimiter']",
        "MathML True 1 True",
    ],
    "presentation_document.py": [
        "created Presentation 2026-12-19 09:00:00",
        "read Presentation with PPTX interrupted: False",
        "signatures 1",
        "stream 6 b'slides'",
        "product Zelkor.Zeduva",
    ],
    "chart_formats.py": [
        "text ChartPortionFormat 12.0 ParagraphFormat CENTER TextFrameFormat -45.0",
        "caption CENTER TRUE",
        "plot area placed by the chart: True",
        "plot area 40.0 30.0 440.0 280.0 INNER SOLID 1.5 on its slide: True",
        "walls [(2, 'STRETCH', 0.75), (3, 'STRETCH', 0.75), (5, 'STRETCH', 0.75)]",
        "clone NO_FILL 9 original SOLID 5",
    ],
    "shapes.py": [
        "shapes [('AutoShape', 'box', 'RECTANGLE'), ('AutoShape', 'circle', 'ELLIPSE')]",
        "box at 80.0 50.0 turned 15.0 on its slide: True",
        "box size locked: True no locks: False",
        "connector from box to circle",
        "circle path ['MOVE_TO', 'LINE_TO', 'CUBIC_BEZIER_TO', 'ARC_TO', 'CLOSE']",
        "grouped: True True outside the group: 4",
        "after cloning ['copy', 'box', 'circle', 'line', 'group'] the copy at 300.0 200.0",
        "controls ['WINDOWS_MEDIA_PLAYER0'] with 1 property, on the slide: True",
        "links https://example.org/box ['AutoShape']",
        "the slide's clone holds ['box', 'circle', 'line', 'group'] its own: True",
        "read back [('AutoShape', 'box'), ('AutoShape', 'circle'), ('Connector', 'line'), ('GroupShape', 'group')] "
        "the box at 80.0 50.0 linked to https://example.org/box",
    ],
    "slides.py": [
        "master Master with ['Title Slide', 'Title and Content', 'Section Header', 'Two Content', 'Title Only', 'Blank']",
        "notes of Agenda",
        "the clone carries ['Agenda', 'Plan for today'] and notes ['Welcome everyone'] of Details",
        "slides [(1, '(title)'), (2, 'Details'), (3, 'Agenda')]",
        "the content layout is followed by ['Details', 'Agenda']",
        "sections [('Opening', 1), ('Body', 2)]",
        "slide numbers shown True",
        "slide size A4_PAPER LANDSCAPE",
        "agenda advances after 3000 ms; the show loops: True",
        "after removing the details ['(title)', 'Agenda']",
        "read back [('(title)', 3), ('Agenda', 3)] in sections ['Opening', 'Body']",
    ],
    "chart_axes.py": [
        "axes AxesManager ['BOTTOM', 'TOP', 'LEFT', 'RIGHT', 'BOTTOM']",
        "scale 0.0 120.0 20.0 automatic maximum: False",
        "ticks THOUSANDS CROSS INSIDE NEXT_TO '#,##0.0' True 1.5",
        "grid lines ChartLinesFormat title ChartTitle of the chart: True Chart",
        "categories 2 -45.0 TEXT",
        "view Rotation3D -20 300 45 False 150 80",
        "refused value too big to convert to 'SByte' -20",
        "clone 50.0 4.0 True original 120.0 1.5",
    ],
    "charts.py": [
        "added Chart CLUSTERED_COLUMN at 40.0 30.0 size 400.0 250.0",
        "shapes [('Chart', 'PIE'), ('Chart', 'CLUSTERED_COLUMN')]",
        "found True STACKED_BAR STYLE5 ZERO title True legend False rounded True",
        "elements ['ChartTitle', 'Legend', 'ChartPlotArea', 'AxesManager', 'ChartWall', 'GroupShape']",
        "upcasts ['Chart', 'Chart', 'Chart'] True",
        "the copy Chart STACKED_BAR STYLE5 at 40.0 300.0",
        "sample ['Series 1', 'Series 2', 'Series 3'] ['Category 1', 'Category 2', 'Category 3'] Sheet1!$A$1:$D$4",
        "first series Series 1 [42.0, 12.0, 13.0] group BAR_CHART_HORIZ_STACKED",
        "pie Sales ['Nord', 'South'] [(5.0, 'WORKSHEET'), (3.0, 'WORKSHEET'), (2.5, 'DOUBLE_LITERALS')]",
        "total 8.0 in =SUM(R[-2]C:R[-1]C) range Sheet1!$A$1:$B$3",
        "read back [('Chart', 'PIE', 'STYLE1', False), ('Chart', 'STACKED_BAR', 'STYLE5', True), "
        "('Chart', 'STACKED_BAR', 'STYLE5', True)]",
        "data read back [5.0, 3.0, 2.5] 8.0",
    ],
    "chart_titles_and_legends.py": [
        "title ChartTitle ['Sales by region', 'first quarter'] from 120.0 8.0 to 360.0 44.0",
        "axis title ChartTitle Sales in $ height 120.0",
        "legend Legend TOP_RIGHT over the plot: True right edge 460.0 entries hidden [True, False, False]",
        "data table DataTable outline True legend keys False format Format",
        "read back Chart ['Sales by region', 'first quarter'] Sales in $ TOP_RIGHT True",
    ],
    "tables.py": [
        "table at 50.0 40.0 size 280.0 60.0 rows 2 columns 3",
        "first column ['Item', 'Pens']",
        "last cell 15 at 200.0 30.0",
        "merged Q1 spans 2 columns of width 160.0 ; its neighbour belongs to it: True 1",
        "split again: 1 False",
        "rows [['Item', 'Q2', 'Q1'], ['Pens', '15', '12'], ['Ink', '15', '12']] height 90.0",
        "header bold: TRUE style MEDIUM_STYLE2",
        "the copy Table ['Item', 'Chalk', 'Ink'] the table ['Item', 'Pens', 'Ink']",
        "read back Table [['Item', 'Q2', 'Q1'], ['Pens', '15', '12'], ['Ink', '15', '12']]",
    ],
    "text.py": [
        "hyperlinks HYPERLINK https://example.org _blank equal: True False",
        "next slide JUMP_NEXT_SLIDE end of show JUMP_END_SHOW",
        "clicks 1 mouse-overs 1 any 2",
        "after removing None None 0",
        "fields slidenum datetime3 custom",
        "formats FormatFactory PortionFormat",
        "kinds CENTER 1 3",
        "paragraphs ['Yearly report (draft)', 'sales grew'] runs ['Yearly report', ' (draft)']",
        "text 'Yearly report (draft)\\rcosts fell\\rsales grew'",
        "joined ['Yearly report (draft)']",
        "highlighted ['Yearly ', 'report', ' (draft)']",
        "html <p><span>Yearly </span><span style=\"background-color:#FFFF00\">report</span><span> (draft)</span></p>",
        "field slidenum on the slide: True",
    ],
    "colors.py": [
        "preset PRESET Color(argb=0xFFFFA500) (255, 165, 0)",
        "scheme SCHEME Color(argb=0xFF2E6FAC) 209 0.43",
        "drawing RGB #336699",
        "steps ['SET_ALPHA', 'SHADE'] Color(argb=0x801A334D)",
        "edited ['SHADE', 'COMPLEMENT'] Color(argb=0xFF4D331A) bytes still (51, 102, 153)",
        "copy Color(argb=0xFF4D331A) 2 ColorFormat",
    ],
    "fill.py": [
        "solid SOLID ColorFormat",
        "gradient LINEAR FROM_CORNER2 45.0 [(0.0, '0xff204080'), (0.5, '0xffffffff'), (1.0, '0xffffd700')]",
        "stops left [0.0, 1.0]",
        "pattern DIAGONAL_BRICK Bitmap",
        "picture TILE 150 10.0 10.0",
        "background THEMED SOLID",
        "from the master PATTERN",
        "own GRADIENT ['0xff000080']",
    ],
    "three_d.py": [
        "fresh WARM_MATTE CIRCLE ORTHOGRAPHIC_FRONT THREE_PT TOP",
        "sizes 12.0 6.0 1.5",
        "colours 0xff336699 0xffffd700 METAL",
        "bevels [('ART_DECO', 6.0, 3.0), ('SLOPE', 0.0, 0.0)]",
        "camera PERSPECTIVE_ABOVE [20.0, 30.0, 0.0] 150.0",
        "light SUNRISE TOP_RIGHT [0.0, 0.0, 45.0]",
        "clone PLASTIC original METAL same camera: False",
        "read back 12.0 METAL ART_DECO [20.0, 30.0, 0.0] SUNRISE",
    ],
    "fonts_and_audio.py": [
        "font sources ['/usr/share/fonts/truetype'] 1",
        "loader folders ['/opt/fonts']",
        "fonts ['Arial', 'Courier New']",
        "after replacing ['Arial', 'Consolas']",
        "substitutions [('Consolas', 'DejaVu Sans Mono')]",
        "fall-back 0x400 0x4ff ['Times New Roman', 'Arial']",
        "embedded ['Arial']",
        "through the interface IFontsManager ['Consolas']",
        "audio [('audio/wav', 16), ('audio/mpeg', 10)] True",
    ],
    "ole_frames.py": [
        "embedded OleObjectFrame oleObject.xlsx b'PK\\x03\\x04 cells' False",
        "linked Document.Class report.docx True",
        "icon True Budget Budget sheet",
        "replaced b'PK\\x03\\x04 newer cells'",
        "substitute picture PictureFillFormat TILE image/gif",
        "through the interface IOleObjectFrame True /shared/report.docx",
        "read back [('OleObjectFrame', 'Budget', False), ('OleObjectFrame', None, True)]",
    ],
    "images.py": [
        "images [('image/png', 120, 40), ('image/gif', 32, 16), ('image/svg+xml', 0, 0)]",
        "svg from https://example.org/art/ adding the logo again: True 3",
        "the box shows image/png 120 linked to branding/logo.png",
        "replaced 240 80 the box shows it too: 240",
        "saved 240 80 True",
    ],
    "text_formats.py": [
        "characters 28.0 True False de-DE SINGLE +mn-lt https://example.org",
        "tab stops [(72.0, 'LEFT'), (108.0, 'DECIMAL'), (144.0, 'RIGHT')]",
        "paragraph ParagraphFormat CENTER 6.0 36.0 False 72.0 3 SYMBOL True",
        "after removing the first stop [108.0, 144.0]",
        "made by the factory PortionFormat",
    ],
    # A deck read back is a new presentation, whose title slide holds no text.
    "text_frames_and_styles.py": [
        "frame margins 12.0 7.2 6.5 3.6",
        "frame CENTER SHAPE wrapped: False columns: 2 18.0 turned: 90.0",
        "styles TextStyle TextStyle levels: 9 of the master: True",
        "a level kept: True in effect: IParagraphFormatEffectiveData",
        "slides read back 1 with the texts ['Welcome']",
    ],
    # The clone is named like its source; its style was not touched after cloning.
    "effects.py": [
        "at first no effects: True",
        "on ['blur', 'glow', 'outer_shadow'] in effect ['blur', 'glow', 'outer_shadow']",
        "without the glow ['blur', 'outer_shadow']",
        "text ['reflection'] background ['soft_edge']",
        "the clone keeps ['blur', 'outer_shadow'] the box has ['blur']",
        "style 2 1 3 MINOR SCHEME",
        "transforms ['GrayScale', 'Blur', 'HSL', 'Tint'] on the slide: True",
        "blur 4.5 True the last two ['HSL', 'Tint']",
        "left ['HSL', 'Tint']",
        "in effect 2 0.25 -0.5 60.0",
        "made Glow on the card: ['glow', 'outer_shadow'] 6.0",
        "read back [['blur'], ['blur', 'outer_shadow']] [3, 0]",
        "the photo's transforms ['HSL', 'Tint']",
    ],
    "lines.py": [
        "new True 0.75 SOLID",
        "outline 4.5 THICK_THIN CUSTOM [3.0, 1.0, 1.0, 1.0] ROUND MITER 4.0",
        "stroke SOLID 0xff2e6fac",
        "arrow OVAL MEDIUM TRIANGLE WIDE LONG",
        "text 0.5 SYSTEM_DOT",
        "clone alike True own False",
        "after changing the clone 4.5 1.0",
        "read back 4.5 CUSTOM [3.0, 1.0, 1.0, 1.0] SOLID",
    ],
    "slides_and_comments.py": [
        "layouts 9 of which two columns: True",
        "comments [('Check the title', '2026-12-19'), ('Done', '2026-12-20')] reply to Check the title",
        "authors ['Ada']",
    ],
    "chart_labels_and_trends.py": [
        "label at 10.0 20.0 to 70.0 35.0 shown: True",
        "text Peak of the year",
        "shows value and series name: True True ' / ' OUTSIDE_END",
        "shown after hiding: False",
        "error bar sources DOUBLE_LITERALS STRING_LITERALS WORKSHEET",
    ],
    "pictures_and_video.py": [
        "picture PictureFrame ROUND_CORNER_RECTANGLE 0.5 shows image/png 200 150 True",
        "locked: crop True aspect ratio True none: False",
        "videos [('video/mp4', 20)] stream 20",
        "player AUTO LOUD loops: True trimmed 1.5 2.0 plays the video: True",
        "linked intro.mp4 full screen: True None",
        "read back ['PictureFrame', 'VideoFrame', 'VideoFrame'] True 200 LOUD video/mp4 1 1",
    ],
    # The hidden third slide is left out until the options show hidden slides; a slide without a
    # name is titled by its number.
    "export.py": [
        "html slides [('slide1', 'Slide 1'), ('slide2', 'Results')] style sheet: True",
        "html text ['Quarterly review', 'Sales grew 12 %', 'Mention the new region']",
        "html comments [('Ada', \"Add last year's figure\")]",
        "with the hidden slide ['slide1', 'slide2', 'slide3']",
        "svg ('960', '540') 1 groups ['Sales grew 12 %'] simple: True",
        "xaml ['slide1.xaml', 'slide2.xaml'] ['ZKPRES', 'XAML', '1']",
    ],
    "smartart.py": [
        "chart ORGANIZATION_CHART MODERATE_EFFECT COLORFUL_ACCENT_COLORS nodes 7",
        "outline [(1, 'Grace (head)'), (2, 'Alan (assistant)'), (2, 'Ada (design)'), (3, 'Edsger'), (3, 'Barbara'), "
        "(2, 'Linus (build)'), (3, 'Ken')]",
        "assistants ['Alan (assistant)'] hanging ['Ada (design)', 'Linus (build)']",
        "Linus removed: True leads ['Alan (assistant)', 'Ada (design)']",
        "outline [(1, 'Grace (head)'), (2, 'Alan (assistant)'), (2, 'Ada (design)'), (3, 'Ken'), (3, 'Edsger'), "
        "(3, 'Barbara')]",
        "read back SmartArt ORGANIZATION_CHART MODERATE_EFFECT True ['Alan (assistant)']",
    ],
    "vba.py": [
        "project VBAProject ['Numbering', 'Greeting'] references ['stdole', 'Office']",
        "Numbering starts Sub NumberSlides() and holds 6 lines",
        "refused Proxy error(System.ArgumentException): The project already has a module named 'numbering'.",
        "modules [('Numbering', 'Sub NumberSlides()'), ('Welcome', 'Sub Hello()')]",
        "from bytes ['Numbering', 'Welcome'] True ['OLE Automation', 'Microsoft Office']",
        "read back PPTM ['Numbering', 'Welcome'] MsgBox \"Welcome\"",
    ],
    # The group's own shapes follow it; of the layouts only those a slide uses stay. The formats
    # that cannot be loaded write their marked line, and SVG a span per run of the slide's shapes.
    "lowcode.py": [
        "shapes ['Title 1', 'Subtitle 2', 'stamp', 'mark', 'body']",
        "texts [('Title 1', 'Roadmap'), ('Subtitle 2', ''), ('mark', 'DRAFT'), ('body', 'Milestones')]",
        "draft marks ['mark'] in the group: True",
        "layouts 6 -> ['Title Slide', 'Blank'] masters 1",
        "files ['deck.pdf', 'deck.pptx', 'deck.xps', 'deck_1.svg', 'deck_2.svg']",
        "pdf ['ZKPRES', 'PDF']",
        "svg of slide 2 shows ['<text><tspan>DRAFT</tspan></text>', '<text><tspan>Milestones</tspan></text>']",
        "refused Proxy error(System.ArgumentException): The extension of '<folder>/deck.docx' names no format to convert to.",
    ],
    # HTML is read as the plain text of its paragraphs; a resolver opens local files only.
    "importing.py": [
        "paragraphs ['Spring & summer news', 'Our new office opens in May.', 'Parking behind the building', 'See the notes']",
        "as html <p><span>Spring &amp; summer news</span></p><p><span>Our new office opens in May.</span></p>",
        "link notes.txt -> file://<folder>/notes.txt opened: Opening hours: 9 to 5",
        "link images/map.png -> file://<folder>/images/map.png opened: None",
        "link https://example.org/logo.svg -> https://example.org/logo.svg opened: None",
        "joined https://example.org/a/style.css https://example.org/a/fonts/x.woff",
        "logo image/svg+xml found through ExternalResourceResolver from file://<folder>/",
        "read back ['Spring & summer news', 'Our new office opens in May.'] ['image/svg+xml']",
    ],
}


@pytest.mark.parametrize("script", sorted(p.name for p in EXAMPLES.glob("*.py")))
def test_example_runs(build, script):
    out = build.run((EXAMPLES / script).read_text()).stdout.splitlines()
    if script in EXPECTED:
        assert out == EXPECTED[script]
    else:
        assert out


README = EXAMPLES.parent / "README.md"


def test_the_readmes_programs_run_as_they_stand(build, tmp_path):
    # Every Python block of the README, each in a folder of its own, as a user would paste it.
    blocks = [block.split("\n", 1)[1] for block in README.read_text().split("```")[1::2] if block.startswith("python\n")]
    assert blocks
    outputs = [build.run(f"import os\nos.chdir({str(tmp_path)!r})\n" + block).stdout.splitlines() for block in blocks]
    assert outputs[0] == ["2 Quarterly review",
                          "Proxy error(System.IO.FileNotFoundException): Could not find file 'missing.pptx'."]
