using System.Drawing;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The placeholders that a master and the layouts of each type hold when they are made, from one
    /// table: a master holds a title, a body, a date, a footer and a slide number; a layout holds the
    /// placeholders of its type (a title slide a centred title and a subtitle, two objects a title
    /// and two half-size objects at indexes 1 and 2, a layout with a picture, a table, a chart, a
    /// diagram, clip art or media a placeholder of that kind where the type places it, blank nothing
    /// of its own, a type the table does not name a title) and a date, footer and slide number at
    /// indexes 10 to 12. Each is an auto shape with an empty text frame and a frame of its own on the
    /// 960 by 540 slide. A slide made on a layout gets a placeholder of each of the layout's, date,
    /// footer and slide number aside (those follow the slide's header and footer settings), with no
    /// frame of its own, so that it stands where its layout's stands.
    /// </summary>
    internal static partial class PlaceholderLayouts
    {
        /// <summary>One placeholder of the table: its kind, its frame and the name it is given.</summary>
        private sealed partial record Kind(PlaceholderType Type, uint Index, PlaceholderSize Size, RectangleF Frame, string Name,
                                   Orientation Orientation = Orientation.HORIZONTAL);

        private static readonly RectangleF TitleBar = new RectangleF(66, 29, 828, 104);
        private static readonly RectangleF Body = new RectangleF(66, 144, 828, 343);
        private static readonly RectangleF Left = new RectangleF(66, 144, 408, 343);
        private static readonly RectangleF Right = new RectangleF(486, 144, 408, 343);
        private static readonly RectangleF Dated = new RectangleF(66, 500, 216, 29);
        private static readonly RectangleF Footed = new RectangleF(318, 500, 324, 29);
        private static readonly RectangleF Numbered = new RectangleF(678, 500, 216, 29);
        private static readonly RectangleF CaptionedPiece = new RectangleF(410, 78, 484, 384);

        private const string TitleName = "Title", TextName = "Text Placeholder", ContentName = "Content Placeholder";

        private static readonly Kind Title = new Kind(PlaceholderType.TITLE, 0, PlaceholderSize.FULL, TitleBar, TitleName);

        private static Kind Text(uint index, RectangleF frame, PlaceholderSize size = PlaceholderSize.FULL) =>
            new Kind(PlaceholderType.BODY, index, size, frame, TextName);

        private static Kind Content(uint index, RectangleF frame, PlaceholderSize size = PlaceholderSize.FULL) =>
            new Kind(PlaceholderType.OBJECT, index, size, frame, ContentName);

        /// <summary>A placeholder for a piece of content of one kind (a picture, a table, a chart, a
        /// diagram, clip art or media), named after it.</summary>
        private static Kind Piece(PlaceholderType type, uint index, RectangleF frame, PlaceholderSize size = PlaceholderSize.FULL) =>
            new Kind(type, index, size, frame, type switch
            {
                PlaceholderType.PICTURE => "Picture Placeholder",
                PlaceholderType.TABLE => "Table Placeholder",
                PlaceholderType.CHART => "Chart Placeholder",
                PlaceholderType.DIAGRAM => "Diagram Placeholder",
                PlaceholderType.CLIP_ART => "Clip Art Placeholder",
                _ => "Media Placeholder",
            });

        /// <summary>A title, then text and a piece of content of the kind side by side, the text on
        /// the left where `textFirst`.</summary>
        private static Kind[] Beside(PlaceholderType piece, bool textFirst, Orientation text = Orientation.HORIZONTAL) => new[]
        {
            Title,
            new Kind(PlaceholderType.BODY, textFirst ? 1u : 2u, PlaceholderSize.HALF, textFirst ? Left : Right,
                     text == Orientation.VERTICAL ? "Vertical Text Placeholder" : TextName, text),
            Piece(piece, textFirst ? 2u : 1u, textFirst ? Right : Left, PlaceholderSize.HALF),
        };

        /// <summary>A title and a caption on the left, a piece of content of the kind (or content of
        /// any kind) on the right.</summary>
        private static Kind[] Captioned(PlaceholderType piece) => new[]
        {
            new Kind(PlaceholderType.TITLE, 0, PlaceholderSize.FULL, new RectangleF(66, 36, 311, 126), TitleName),
            piece == PlaceholderType.OBJECT ? Content(1, CaptionedPiece) : Piece(piece, 1, CaptionedPiece),
            Text(2, new RectangleF(66, 162, 311, 324), PlaceholderSize.HALF),
        };

        /// <summary>A date, a footer and a slide number from the first index on.</summary>
        private static Kind[] Footers(uint first) => new[]
        {
            new Kind(PlaceholderType.DATE_AND_TIME, first, PlaceholderSize.QUARTER, Dated, "Date Placeholder"),
            new Kind(PlaceholderType.FOOTER, first + 1, PlaceholderSize.QUARTER, Footed, "Footer Placeholder"),
            new Kind(PlaceholderType.SLIDE_NUMBER, first + 2, PlaceholderSize.QUARTER, Numbered, "Slide Number Placeholder"),
        };

        private static readonly Kind[] MasterKinds = new[] { Title, Text(1, Body) }.Concat(Footers(2)).ToArray();

        private static readonly Kind[] LayoutFooters = Footers(10);

        /// <summary>What a layout of each type holds besides its date, footer and slide number.</summary>
        // A switch rather than a dictionary keyed by the enumeration, whose code a fresh process would
        // compile just in time at its first presentation.
        private static Kind[] LayoutKinds(SlideLayoutType type) => type switch
        {
            SlideLayoutType.TITLE => new[]
            {
                new Kind(PlaceholderType.CENTERED_TITLE, 0, PlaceholderSize.FULL, new RectangleF(120, 88, 720, 188), TitleName),
                new Kind(PlaceholderType.SUBTITLE, 1, PlaceholderSize.FULL, new RectangleF(120, 284, 720, 130), "Subtitle"),
            },
            SlideLayoutType.TITLE_AND_OBJECT => new[] { Title, Content(1, Body) },
            SlideLayoutType.SECTION_HEADER => new[]
            {
                new Kind(PlaceholderType.TITLE, 0, PlaceholderSize.FULL, new RectangleF(66, 135, 828, 224), TitleName),
                Text(1, new RectangleF(66, 361, 828, 118)),
            },
            SlideLayoutType.TWO_OBJECTS => new[] { Title, Content(1, Left, PlaceholderSize.HALF), Content(2, Right, PlaceholderSize.HALF) },
            SlideLayoutType.TITLE_ONLY => new[] { Title },
            SlideLayoutType.BLANK => new Kind[0],
            SlideLayoutType.TEXT => new[] { Title, Text(1, Body) },
            SlideLayoutType.TWO_COLUMN_TEXT => new[] { Title, Text(1, Left, PlaceholderSize.HALF), Text(2, Right, PlaceholderSize.HALF) },
            SlideLayoutType.OBJECT => new[] { Title, Content(1, Body) },
            SlideLayoutType.TABLE => new[] { Title, Piece(PlaceholderType.TABLE, 1, Body) },
            SlideLayoutType.CHART => new[] { Title, Piece(PlaceholderType.CHART, 1, Body) },
            SlideLayoutType.DIAGRAM => new[] { Title, Piece(PlaceholderType.DIAGRAM, 1, Body) },
            SlideLayoutType.TEXT_AND_CHART => Beside(PlaceholderType.CHART, true),
            SlideLayoutType.CHART_AND_TEXT => Beside(PlaceholderType.CHART, false),
            SlideLayoutType.TEXT_AND_CLIP_ART => Beside(PlaceholderType.CLIP_ART, true),
            SlideLayoutType.CLIP_ART_AND_TEXT => Beside(PlaceholderType.CLIP_ART, false),
            SlideLayoutType.CLIP_ART_AND_VERTICAL_TEXT => Beside(PlaceholderType.CLIP_ART, false, Orientation.VERTICAL),
            SlideLayoutType.TEXT_AND_MEDIA => Beside(PlaceholderType.MEDIA, true),
            SlideLayoutType.MEDIA_AND_TEXT => Beside(PlaceholderType.MEDIA, false),
            SlideLayoutType.VERTICAL_TITLE_AND_TEXT_OVER_CHART => new[]
            {
                new Kind(PlaceholderType.TITLE, 0, PlaceholderSize.FULL, new RectangleF(718, 29, 176, 458), TitleName, Orientation.VERTICAL),
                Text(1, new RectangleF(66, 29, 640, 223), PlaceholderSize.HALF),
                Piece(PlaceholderType.CHART, 2, new RectangleF(66, 264, 640, 223), PlaceholderSize.HALF),
            },
            SlideLayoutType.PICTURE_AND_CAPTION => Captioned(PlaceholderType.PICTURE),
            SlideLayoutType.TITLE_OBJECT_AND_CAPTION => Captioned(PlaceholderType.OBJECT),
            SlideLayoutType.VERTICAL_TEXT => new[]
            {
                Title, new Kind(PlaceholderType.BODY, 1, PlaceholderSize.FULL, Body, "Vertical Text Placeholder", Orientation.VERTICAL),
            },
            _ => new[] { Title },
        };

        /// <summary>Whether placeholders of the type follow a page's header and footer settings.</summary>
        internal static bool IsFooterKind(PlaceholderType type) =>
            type is PlaceholderType.DATE_AND_TIME or PlaceholderType.FOOTER or PlaceholderType.SLIDE_NUMBER;

        /// <summary>Gives a new master its placeholders.</summary>
        internal static void Fill(MasterSlide master)
        {
            foreach (var kind in MasterKinds) Put(master, kind);
        }

        /// <summary>Gives a new layout the placeholders of its type.</summary>
        internal static void Fill(LayoutSlide layout)
        {
            foreach (var kind in LayoutKinds(layout.LayoutType).Concat(LayoutFooters)) Put(layout, kind);
        }

        /// <summary>Gives a slide a placeholder of each of its layout's that it has none of the kind
        /// and index of (a title serving a centred title, see <see cref="PlaceholderChain.SameKind"/>),
        /// date, footer and slide number aside.</summary>
        internal static void Fill(Slide slide)
        {
            if (!(slide.LayoutSlide is BaseSlide layout)) return;
            var bases = layout.OwnShapes.OfType<Shape>().Where(s => s.Placeholder != null && !IsFooterKind(s.Placeholder.Type)).ToList();
            foreach (var under in bases)
            {
                var (type, index) = (under.Placeholder.Type, under.Placeholder.Index);
                if (PlaceholderChain.Find(slide, p => PlaceholderChain.SameKind(p.Type, type) && p.Index == index) == null)
                    Follow(slide, under.Placeholder, under.Name);
            }
        }

        /// <summary>The page's placeholder of the type (a date, footer or slide number), made where it
        /// has none, with the text given: a slide's like its layout's of the type, else as a layout's
        /// of the table; a layout's as the table's, a master's as the table's of a master.</summary>
        internal static AutoShape Show(BaseSlide page, PlaceholderType type, string text)
        {
            if (Held(page, type, null) is AutoShape held) return held;
            var under = page is Slide slide ? PlaceholderChain.Find(slide.LayoutSlide as BaseSlide, p => p.Type == type) : null;
            var shape = under != null ? Follow((Slide)page, under.Placeholder, under.Name)
                : Put(page, (page is MasterSlide ? MasterKinds : LayoutFooters).First(kind => kind.Type == type));
            if (text != null) shape.TextFrame.Text = text;
            return shape;
        }

        /// <summary>Takes the slide's placeholders of the type off it.</summary>
        internal static void Hide(Slide slide, PlaceholderType type)
        {
            foreach (var shape in slide.OwnShapes.OfType<Shape>().Where(s => s.Placeholder?.Type == type).ToList())
                slide.Shapes.Remove(shape);
        }

        /// <summary>The page's first placeholder shape of the type (and index, where one is given), or null.</summary>
        internal static Shape Held(BaseSlide page, PlaceholderType type, uint? index) =>
            PlaceholderChain.Find(page, p => p.Type == type && (index == null || p.Index == index));

        /// <summary>A placeholder of the same kind on the slide, with no frame of its own.</summary>
        private static AutoShape Follow(Slide slide, IPlaceholder under, string name) =>
            Add(slide, Placeholder.Like(under), ShapeFrame.Undefined(), name);

        /// <summary>A placeholder of the table's kind on the page, named after its kind and place.</summary>
        private static AutoShape Put(BaseSlide page, Kind kind) =>
            Add(page, new Placeholder(kind.Type, kind.Index, kind.Size, kind.Orientation),
                new ShapeFrame(kind.Frame.X, kind.Frame.Y, kind.Frame.Width, kind.Frame.Height, NullableBool.FALSE, NullableBool.FALSE, 0),
                $"{kind.Name} {page.ShapesToChange.Count + 1}");

        private static AutoShape Add(BaseSlide page, Placeholder placeholder, IShapeFrame frame, string name)
        {
            var shape = new AutoShape { Placeholder = placeholder, Frame = frame, Name = name };
            return page.ShapesToChange.Put(shape);
        }
    }
}
