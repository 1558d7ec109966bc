using System;
using System.Collections.Generic;
using System.Drawing;
using System.Drawing.Drawing2D;
using System.Linq;

namespace Zelkor.Zeduva.Util
{
    /// <summary>
    /// Converts between graphics paths and geometry paths. A graphics path's points become a
    /// geometry path that moves to the first point and draws a line to each further one; a
    /// geometry path becomes a graphics path of its lines, each curve or arc drawn as the line to
    /// its end point and a closed figure as the line back to the figure's start. A null geometry
    /// path has no graphics path; a null graphics path is refused.
    /// </summary>
    public sealed partial class ShapeUtil
    {
        private ShapeUtil() { }

        public static IGeometryPath GraphicsPathToGeometryPath(GraphicsPath graphicsPath)
        {
            if (graphicsPath == null) throw new ArgumentNullException(nameof(graphicsPath));
            var path = new GeometryPath();
            PointF? last = null;
            foreach (var (start, end) in graphicsPath.Lines)
            {
                if (last != start) path.MoveTo(start);
                path.LineTo(end);
                last = end;
            }
            return path;
        }

        public static GraphicsPath GeometryPathToGraphicsPath(IGeometryPath geometryPath)
        {
            if (geometryPath == null) return null;
            var path = new GraphicsPath();
            PointF current = PointF.Empty, figure = PointF.Empty;
            foreach (IPathSegment segment in geometryPath.PathData)
            {
                float[] v = segment.SegmentData;
                switch (segment.PathCommand)
                {
                    case PathCommandType.MOVE_TO:
                        current = figure = new PointF(v[0], v[1]);
                        break;
                    case PathCommandType.CLOSE:
                        path.AddLine(current, figure);
                        current = figure;
                        break;
                    case PathCommandType.ARC_TO:
                        // An arc ends where its sweep leaves it on the ellipse that the current point lies on.
                        double start = v[2] * Math.PI / 180, end = (v[2] + v[3]) * Math.PI / 180;
                        var arcEnd = new PointF(current.X + (float)(v[0] * (Math.Cos(end) - Math.Cos(start))),
                                                current.Y + (float)(v[1] * (Math.Sin(end) - Math.Sin(start))));
                        path.AddLine(current, arcEnd);
                        current = arcEnd;
                        break;
                    default:
                        var to = new PointF(v[v.Length - 2], v[v.Length - 1]);
                        path.AddLine(current, to);
                        current = to;
                        break;
                }
            }
            return path;
        }
    }

    /// <summary>
    /// Slide utilities: finding a shape by its alternative text (on the slides of a presentation in
    /// order, or on one slide, as the slide finds it); aligning shapes to the slide
    /// or to the box that holds them all, or distributing them evenly across it; replacing text in
    /// every portion of the text frames of a presentation's slides (with masters, also of its masters
    /// and layouts; see <see cref="TextFrames"/>), giving each portion changed the settings that a
    /// format defines; and listing those text frames, or a slide's text boxes (the text frames of the
    /// auto shapes that <see cref="Tree.Shapes"/> reaches on it).
    /// </summary>
    public sealed partial class SlideUtil
    {
        private SlideUtil() { }

        public static IShape FindShape(IPresentation pres, string altText) =>
            (pres ?? throw new ArgumentNullException(nameof(pres))).Zeduva.Cast<IBaseSlide>()
                .Select(slide => slide.FindShapeByAltText(altText)).FirstOrDefault(shape => shape != null);

        public static IShape FindShape(IBaseSlide slide, string altText) =>
            (slide ?? throw new ArgumentNullException(nameof(slide))).FindShapeByAltText(altText);

        public static void AlignShapes(ShapesAlignmentType alignmentType, bool alignToSlide, IShapeCollection shapes)
        {
            if (shapes == null) throw new ArgumentNullException(nameof(shapes));
            Align(alignmentType, alignToSlide ? SlideBounds(((ShapeCollection)shapes).Slide) : (RectangleF?)null,
                  shapes.Cast<IShape>().ToList());
        }

        public static void AlignShapes(ShapesAlignmentType alignmentType, bool alignToSlide, IBaseSlide slide) =>
            AlignShapes(alignmentType, alignToSlide, slide, null);

        public static void AlignShapes(ShapesAlignmentType alignmentType, bool alignToSlide, IBaseSlide slide, int[] shapeIndexes)
        {
            if (slide == null) throw new ArgumentNullException(nameof(slide));
            Align(alignmentType, alignToSlide ? SlideBounds(slide) : (RectangleF?)null, Chosen(slide.Shapes, shapeIndexes));
        }

        public static void AlignShapes(ShapesAlignmentType alignmentType, bool alignToSlide, IGroupShape groupShape) =>
            AlignShapes(alignmentType, alignToSlide, groupShape, null);

        public static void AlignShapes(ShapesAlignmentType alignmentType, bool alignToSlide, IGroupShape groupShape, int[] shapeIndexes)
        {
            if (groupShape == null) throw new ArgumentNullException(nameof(groupShape));
            Align(alignmentType, alignToSlide ? SlideBounds(groupShape.Slide) : (RectangleF?)null,
                  Chosen(groupShape.Shapes, shapeIndexes));
        }

        public static void FindAndReplaceText(IPresentation presentation, bool withMasters, string find, string replace,
                                              PortionFormat format)
        {
            if (string.IsNullOrEmpty(find)) throw new ArgumentException("There is no text to find.", nameof(find));
            foreach (var frame in TextFrames.Of(presentation ?? throw new ArgumentNullException(nameof(presentation)), withMasters))
                foreach (IParagraph paragraph in frame.Paragraphs)
                    foreach (IPortion portion in paragraph.Portions)
                    {
                        if (portion.Text == null || !portion.Text.Contains(find)) continue;
                        portion.Text = portion.Text.Replace(find, replace ?? "");
                        format?.GiveSaidTo(portion.PortionFormat);
                    }
        }

        public static ITextFrame[] GetAllTextBoxes(IBaseSlide slide) =>
            (slide ?? throw new ArgumentNullException(nameof(slide))) is BaseSlide page
                ? Tree.Shapes(page.OwnShapes).OfType<IAutoShape>().Select(shape => shape.TextFrame).Where(frame => frame != null)
                      .ToArray()
                : Array.Empty<ITextFrame>();

        public static ITextFrame[] GetAllTextFrames(IPresentation pres, bool withMasters) =>
            TextFrames.Of(pres ?? throw new ArgumentNullException(nameof(pres)), withMasters).ToArray();

        private static RectangleF SlideBounds(IBaseSlide slide)
        {
            SizeF size = slide?.Presentation?.ZeduvAize.Size
                         ?? throw new InvalidOperationException("The shapes are on no slide of a presentation.");
            return new RectangleF(PointF.Empty, size);
        }

        private static List<IShape> Chosen(IShapeCollection shapes, int[] indexes)
        {
            var all = shapes.Cast<IShape>().ToList();
            if (indexes == null) return all;
            return indexes.Select(i => i >= 0 && i < all.Count ? all[i]
                                      : throw new ArgumentOutOfRangeException(nameof(indexes), $"There is no shape {i}.")).ToList();
        }

        private static void Align(ShapesAlignmentType type, RectangleF? slide, List<IShape> shapes)
        {
            if (shapes.Count == 0) return;
            RectangleF box = slide ?? RectangleF.FromLTRB(shapes.Min(s => s.X), shapes.Min(s => s.Y),
                                                          shapes.Max(s => s.X + s.Width), shapes.Max(s => s.Y + s.Height));
            switch (type)
            {
                case ShapesAlignmentType.ALIGN_LEFT: shapes.ForEach(s => s.X = box.Left); break;
                case ShapesAlignmentType.ALIGN_RIGHT: shapes.ForEach(s => s.X = box.Right - s.Width); break;
                case ShapesAlignmentType.ALIGN_CENTER: shapes.ForEach(s => s.X = box.Left + (box.Width - s.Width) / 2); break;
                case ShapesAlignmentType.ALIGN_TOP: shapes.ForEach(s => s.Y = box.Top); break;
                case ShapesAlignmentType.ALIGN_MIDDLE: shapes.ForEach(s => s.Y = box.Top + (box.Height - s.Height) / 2); break;
                case ShapesAlignmentType.ALIGN_BOTTOM: shapes.ForEach(s => s.Y = box.Bottom - s.Height); break;
                case ShapesAlignmentType.DISTRIBUTE_HORIZONTALLY:
                    Distribute(shapes.OrderBy(s => s.X).ToList(), box.Left, box.Width, s => s.Width, (s, v) => s.X = v);
                    break;
                case ShapesAlignmentType.DISTRIBUTE_VERTICALLY:
                    Distribute(shapes.OrderBy(s => s.Y).ToList(), box.Top, box.Height, s => s.Height, (s, v) => s.Y = v);
                    break;
                default:
                    throw new ArgumentOutOfRangeException(nameof(type), $"There is no alignment {(int)type}.");
            }
        }

        // Equal gaps between the shapes, the first at the start of the box and the last at its end.
        private static void Distribute(List<IShape> shapes, float start, float length, Func<IShape, float> size,
                                       Action<IShape, float> place)
        {
            if (shapes.Count < 2) return;
            float gap = (length - shapes.Sum(size)) / (shapes.Count - 1);
            foreach (var shape in shapes)
            {
                place(shape, start);
                start += size(shape) + gap;
            }
        }
    }

    /// <summary>
    /// The one walk over the text frames of a presentation's slides, in order: for each slide, the
    /// text frames of its shapes (every shape <see cref="Tree.Shapes"/> reaches: a group's right after
    /// the group, those drawn over a chart right after the chart's own), then those of its notes
    /// page's shapes and its notes text frame; with masters, then those of each master and each
    /// layout. A shape's text frames are an auto shape's own, a table's cells' row by row, a
    /// diagram's nodes' (each before its children) and a chart's: the frames that override the
    /// texts of its title, its axes' titles, its data labels and its trend lines, then those of the
    /// shapes drawn over it. Each frame comes once. Nothing is made on the way but what a read of
    /// the frames themselves makes (a chart's parts and a slide's notes are looked at where they are).
    /// The charts it meets on the way, in the same order, hold text of their own besides (a legend's,
    /// an axis's labels), which <see cref="ChartsOf"/> gives. Every reader of the text of a page or of
    /// some shapes takes its frames from here (<see cref="OfPage"/>, <see cref="OfShapes"/>,
    /// <see cref="OwnOfPage"/>), so that each reaches the text the others reach.
    /// </summary>
    internal static class TextFrames
    {
        internal static IEnumerable<ITextFrame> Of(IPresentation presentation, bool withMasters, bool everyPage = false)
        {
            var seen = new HashSet<ITextFrame>(ReferenceEqualityComparer.Instance);
            foreach (var page in Pages(presentation, withMasters, everyPage))
                foreach (var frame in OfPage(page))
                    if (seen.Add(frame)) yield return frame;
        }

        /// <summary>The charts on the pages of the walk, at any depth in groups, in its order.</summary>
        internal static IEnumerable<Charts.Chart> ChartsOf(IPresentation presentation, bool withMasters, bool everyPage = false) =>
            Pages(presentation, withMasters, everyPage).SelectMany(page => Tree.Shapes(((BaseSlide)page).OwnShapes))
                                                       .OfType<Charts.Chart>();

        /// <summary>The pages of the walk: each slide, then its notes page where it has one; with
        /// masters, then the masters and the layouts; for every page (what the deck's fonts are
        /// read from), then also the notes master and the handout master where the deck has them.</summary>
        private static IEnumerable<IBaseSlide> Pages(IPresentation presentation, bool withMasters, bool everyPage)
        {
            IEnumerable<IBaseSlide> pages = presentation.Zeduva.Cast<IBaseSlide>()
                .SelectMany(slide => slide is Slide own && own.OwnNotes is INotesSlide notes ? new[] { slide, notes } : new[] { slide });
            if (withMasters) pages = pages.Concat(presentation.Masters.Cast<IBaseSlide>()).Concat(presentation.LayoutZeduva.Cast<IBaseSlide>());
            if (everyPage)
                pages = pages.Concat(new IBaseSlide[] { presentation.MasterNotesSlideManager.MasterNotesSlide,
                                                        presentation.MasterHandoutSlideManager.MasterHandoutSlide }.OfType<BaseSlide>());
            return pages;
        }

        /// <summary>The text frames of a page: those of its shapes (see <see cref="OfShapes"/>), then
        /// those it holds itself (see <see cref="OwnOfPage"/>).</summary>
        internal static IEnumerable<ITextFrame> OfPage(IBaseSlide page)
        {
            var frames = OfShapes(((BaseSlide)page).OwnShapes);
            return page is INotesSlide ? frames.Concat(OwnOfPage(page)) : frames;
        }

        /// <summary>The text frames a page holds itself, outside its shapes: a notes page's notes text
        /// frame; none on another page.</summary>
        internal static IEnumerable<ITextFrame> OwnOfPage(IBaseSlide page) =>
            page is INotesSlide notes ? new[] { notes.NotesTextFrame } : Enumerable.Empty<ITextFrame>();

        /// <summary>The text frames of the shapes and of every shape that lies in one, in the order of
        /// <see cref="Tree.Shapes"/>, each shape's own (see <see cref="Own"/>) where the walk meets it.</summary>
        internal static IEnumerable<ITextFrame> OfShapes(IEnumerable<IShape> shapes)
        {
            foreach (var shape in Tree.Shapes(shapes))
            {
                // An auto shape, most shapes, holds one frame: taken without the list of Own.
                if (shape is IAutoShape auto)
                {
                    if (auto.TextFrame is { } own) yield return own;
                    continue;
                }
                foreach (var frame in Own(shape))
                    if (frame != null) yield return frame;
            }
        }

        /// <summary>The shapes that lie in a shape as the exports write them: a group's, and those
        /// drawn over a chart (their group left out).</summary>
        internal static IEnumerable<IShape> Under(IShape shape) =>
            shape is Charts.Chart chart ? chart.OwnUserShapes : GroupShape.ShapesOf(shape);

        /// <summary>The text frames a shape holds itself (null for an auto shape without one). A shape
        /// that draws a diagram's node holds none: its text is the node's, which the diagram holds.</summary>
        internal static IEnumerable<ITextFrame> Own(IShape shape) => shape switch
        {
            IAutoShape auto => new[] { auto.TextFrame },
            Table table => table.Cells().Select(cell => cell.TextFrame),
            SmartArt.SmartArt diagram => diagram.Walk().Select(node => node.TextFrame),
            Charts.Chart chart => chart.OwnTextFrames(),
            _ => Enumerable.Empty<ITextFrame>(),
        };
    }
}

namespace Zelkor.Zeduva
{
    public partial class Slide
    {
        /// <summary>The slide's notes page, where one was added (read without making the manager).</summary>
        internal INotesSlide OwnNotes => notesSlideManager?.NotesSlide;
    }
}
