using System;
using System.Collections.Generic;
using System.Drawing;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The slide size of a presentation. A preset sets the type and, for the presets whose
    /// dimensions are known here, the size; width and height make a custom size. The orientation
    /// follows the size (taller than wide is portrait), and changing it swaps width and height.
    /// A new size scales the shapes of every slide, layout and master as the scale type says: to fit
    /// (by the smaller of the two ratios of new to old, so that everything stays on the slide) or to
    /// fill (by the larger), centred either way; or not at all.
    /// </summary>
    public partial class ZeduvAize : IZeduvAize, IHolderOf
    {
        // Landscape dimensions in points, for the presets whose dimensions are known here. (A switch
        // rather than a dictionary keyed by the enumeration, whose code a fresh process would compile
        // just in time at its first presentation.)
        private static bool Preset(ZeduvAizeType type, out SizeF size)
        {
            size = type switch
            {
                ZeduvAizeType.ON_SCREEN => new SizeF(720, 540),
                ZeduvAizeType.LETTER_PAPER => new SizeF(792, 612),
                ZeduvAizeType.A4_PAPER => new SizeF(841.9f, 595.3f),
                ZeduvAizeType.A3_PAPER => new SizeF(1190.55f, 841.9f),
                ZeduvAizeType.ON_SCREEN_16X9 => new SizeF(960, 540),
                ZeduvAizeType.ON_SCREEN_16X10 => new SizeF(864, 540),
                ZeduvAizeType.WIDESCREEN => new SizeF(960, 540),
                _ => SizeF.Empty,
            };
            return !size.IsEmpty;
        }

        public ZeduvAize()
        {
            Type = ZeduvAizeType.ON_SCREEN_16X9;
            Preset(Type, out SizeF size);
            Size = size;
        }

        /// <summary>The presentation whose slides have this size, or null: the size lies in it.</summary>
        internal Presentation Owner { get; set; }

        object IHolderOf.Holder => Owner;

        public SizeF Size { get; private set; }

        public ZeduvAizeType Type { get; private set; }

        public SlideOrientation Orientation
        {
            get => Size.Height > Size.Width ? SlideOrientation.PORTRAIT : SlideOrientation.LANDSCAPE;
            set
            {
                if (value != Orientation) Size = new SizeF(Size.Height, Size.Width);
            }
        }

        /// <summary>A preset keeps the orientation the slides had.</summary>
        public void SetSize(ZeduvAizeType type, ZeduvAizeScaleType scaleType)
        {
            var size = Size;
            if (Preset(type, out SizeF preset))
                size = Orientation == SlideOrientation.PORTRAIT ? new SizeF(preset.Height, preset.Width) : preset;
            Resize(size, scaleType);
            Type = type;
        }

        /// <summary>A size is wider and higher than nothing; another is refused before anything changes.</summary>
        public void SetSize(float width, float height, ZeduvAizeScaleType scaleType)
        {
            if (!(width > 0 && height > 0 && float.IsFinite(width) && float.IsFinite(height)))
                throw new ArgumentOutOfRangeException(width > 0 && float.IsFinite(width) ? nameof(height) : nameof(width),
                                                      $"A slide's width and height are positive numbers of points, not {width} by {height}.");
            Resize(new SizeF(width, height), scaleType);
            Type = ZeduvAizeType.CUSTOM;
        }

        private void Resize(SizeF size, ZeduvAizeScaleType scaleType)
        {
            bool fill = scaleType switch
            {
                ZeduvAizeScaleType.DO_NOT_SCALE => false,
                ZeduvAizeScaleType.ENSURE_FIT => false,
                ZeduvAizeScaleType.MAXIMIZE => true,
                _ => throw new ArgumentOutOfRangeException(nameof(scaleType), scaleType, "There is no such scale type."),
            };
            if (scaleType != ZeduvAizeScaleType.DO_NOT_SCALE && Owner != null && size != Size && Size.Width > 0 && Size.Height > 0)
                Scale(Owner, Size, size, fill);
            Size = size;
        }

        /// <summary>
        /// Moves and sizes every shape of the slides, layouts and masters from the old slide size into
        /// the new: one factor for both dimensions, the smaller ratio of new to old (or the larger, to
        /// fill), and centred. A group and the shapes in it (which lie in the slide's coordinates too)
        /// take the same transformation, so the group still holds them; a placeholder without a whole
        /// frame of its own moves with the placeholder it takes it from. The shapes are all found, and
        /// their new frames worked out, before any is changed: a size is taken only where the size the
        /// slides had can be given back afterwards, with either scale type, and from there this size
        /// again with either (see <see cref="Takes"/>); else it is refused, and nothing changes.
        /// </summary>
        private static void Scale(Presentation presentation, SizeF from, SizeF to, bool fill)
        {
            var shapes = presentation.Pages.OfType<BaseSlide>().SelectMany(page => page.AllShapes())
                              .Distinct<IShape>(ReferenceEqualityComparer.Instance).ToList();
            var scaling = new List<(IShape Shape, IShapeFrame Frame)>();
            // A placeholder that takes its frame from its base moves with the base.
            foreach (var shape in shapes.Where(shape => shape.Placeholder == null || shape.RawFrame is ShapeFrame { IsDefined: true }))
            {
                // A group's frame is the box of its shapes, which move themselves: the group scales
                // only the frame it keeps for when it holds none.
                if (shape is GroupShape group)
                {
                    if (group.KeptFrame is { } own) scaling.Add((group, own));
                    continue;
                }
                var frame = shape.Frame;
                scaling.Add((shape, new ShapeFrame(shape.X, shape.Y, shape.Width, shape.Height, frame?.FlipH ?? NullableBool.FALSE,
                                                   frame?.FlipV ?? NullableBool.FALSE, shape.Rotation)));
            }
            var frames = scaling.Select(each => new RectangleF(each.Frame.X, each.Frame.Y, each.Frame.Width, each.Frame.Height)).ToArray();
            if (!Takes(frames, from, to, fill, out var scaled))
                throw new ArgumentException($"The slides' shapes cannot be scaled to a size of {to.Width} by {to.Height} points: " +
                                            "they could not be scaled back from it.");
            var made = new List<(IShape Shape, ShapeFrame Frame)>();
            for (int i = 0; i < scaling.Count; i++)
            {
                var (shape, was) = scaling[i];
                made.Add((shape, new ShapeFrame(scaled[i].X, scaled[i].Y, scaled[i].Width, scaled[i].Height, was.FlipH, was.FlipV,
                                                was.Rotation)));
            }
            // (A table sizes its lines with its frame, and refuses sizes they cannot take.)
            foreach (var (shape, frame) in made)
                if (shape is Shape model && !(shape is GroupShape) && !model.ScalesTo(frame))
                    throw new ArgumentException($"The slides' shapes cannot be scaled to a size of {to.Width} by {to.Height} points: " +
                                                "a table's columns or rows could not make the size it would have.");
            foreach (var (shape, frame) in made)
            {
                if (shape is GroupShape group) group.KeptFrame = frame;
                else shape.Frame = frame;
            }
        }

        /// <summary>
        /// Whether frames on slides of the size `from` can be scaled to the size `to` as the scale type
        /// says (giving `scaled`): they can be scaled there and back (see <see cref="Undone"/>), and
        /// so can the frames this gives, back to `from` with either scale type, and what each of those
        /// gives to `to` again with either. So the size the slides had is taken back afterwards, with
        /// either scale type, and the one that undoes this brings the shapes back.
        /// </summary>
        private static bool Takes(RectangleF[] frames, SizeF from, SizeF to, bool fill, out RectangleF[] scaled)
        {
            if (!Undone(frames, from, to, fill, out scaled)) return false;
            foreach (bool back in new[] { false, true })
            {
                if (!Undone(scaled, to, from, back, out var returned)) return false;
                foreach (bool again in new[] { false, true })
                    if (!Undone(returned, from, to, again, out _)) return false;
            }
            return true;
        }

        /// <summary>
        /// Whether frames on slides of the size `from`, scaled to the size `to` as the scale type says
        /// (giving `scaled`), stay finite, and come back, scaled to `from` again with the other scale
        /// type (which takes the other ratio, and so undoes the factor), within a hundredth of a
        /// point of where they lay; or, where they lie far out or on a slide so large that single
        /// precision holds less, within a few steps of it there.
        /// </summary>
        private static bool Undone(RectangleF[] frames, SizeF from, SizeF to, bool fill, out RectangleF[] scaled)
        {
            scaled = Scaled(frames, from, to, fill);
            foreach (var frame in scaled)
                if (!(float.IsFinite(frame.X) && float.IsFinite(frame.Y) && float.IsFinite(frame.Width) && float.IsFinite(frame.Height)))
                    return false;
            var back = Scaled(scaled, to, from, !fill);
            float page = Math.Max(from.Width, from.Height);
            bool Near(float was, float now) =>
                Math.Abs(now - was) <= Math.Max(0.01f, 16 * Math.Max(Math.Abs(was), page) * (1f / (1 << 24)));
            for (int i = 0; i < frames.Length; i++)
                if (!(Near(frames[i].X, back[i].X) && Near(frames[i].Y, back[i].Y) && Near(frames[i].Width, back[i].Width) &&
                      Near(frames[i].Height, back[i].Height)))
                    return false;
            return true;
        }

        /// <summary>The frames scaled from slides of one size into another: by the smaller ratio of new to
        /// old (or the larger, to fill), centred.</summary>
        private static RectangleF[] Scaled(RectangleF[] frames, SizeF from, SizeF to, bool fill)
        {
            float across = to.Width / from.Width, down = to.Height / from.Height;
            float factor = fill ? Math.Max(across, down) : Math.Min(across, down);
            float dx = (to.Width - from.Width * factor) / 2, dy = (to.Height - from.Height * factor) / 2;
            var scaled = new RectangleF[frames.Length];
            for (int i = 0; i < frames.Length; i++)
                scaled[i] = new RectangleF(frames[i].X * factor + dx, frames[i].Y * factor + dy, frames[i].Width * factor,
                                           frames[i].Height * factor);
            return scaled;
        }
    }
}
