using System;
using System.Collections.Generic;
using System.Drawing;
using System.Linq;
using System.Runtime.CompilerServices;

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
        /// again with either (see <see cref="WaysBack"/>); else it is refused, and nothing changes.
        /// </summary>
        private static void Scale(Presentation presentation, SizeF from, SizeF to, bool fill)
        {
            var shapes = presentation.Pages.OfType<BaseSlide>().SelectMany(page => page.AllShapes())
                              .Distinct<IShape>(ReferenceEqualityComparer.Instance).ToList();
            var ways = new WaysBack(from, to, fill);
            var made = new List<(IShape Shape, ShapeFrame Frame)>();
            // A placeholder that takes its frame from its base moves with the base.
            foreach (var shape in shapes.Where(shape => shape.Placeholder == null || shape.RawFrame is ShapeFrame { IsDefined: true }))
            {
                Box scaled;
                // A group's frame is the box of its shapes, which move themselves: the group scales
                // only the frame it keeps for when it holds none.
                if (shape is GroupShape group)
                {
                    if (group.KeptFrame is not { } own) continue;
                    if (!ways.Take(new Box(own.X, own.Y, own.Width, own.Height), out scaled)) throw Unscaled(to);
                    made.Add((shape, new ShapeFrame(scaled.X, scaled.Y, scaled.Width, scaled.Height, own.FlipH, own.FlipV, own.Rotation)));
                    continue;
                }
                var frame = shape.Frame;
                if (!ways.Take(new Box(shape.X, shape.Y, shape.Width, shape.Height), out scaled)) throw Unscaled(to);
                made.Add((shape, new ShapeFrame(scaled.X, scaled.Y, scaled.Width, scaled.Height, frame?.FlipH ?? NullableBool.FALSE,
                                                frame?.FlipV ?? NullableBool.FALSE, shape.Rotation)));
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

        /// <summary>The refusal of a size that a frame could not be scaled back from.</summary>
        private static ArgumentException Unscaled(SizeF to) =>
            new ArgumentException($"The slides' shapes cannot be scaled to a size of {to.Width} by {to.Height} points: " +
                                  "they could not be scaled back from it.");

        /// <summary>
        /// The ways a frame goes between the size the slides had (`from`) and the new one (`to`)
        /// before the new size is taken: scaled to `to` as the scale type says, it comes back, scaled
        /// back with the other scale type (which takes the other ratio, and so undoes the factor); so
        /// does the frame this gives, scaled back to `from` with either scale type and there again
        /// with the other; and so does each of those, scaled to `to` again with either and back with
        /// the other (see <see cref="Box.Near"/>); and no frame on the way is other than finite. So
        /// the size the slides had is taken back afterwards, with either scale type, and the one that
        /// undoes this brings the shapes back. The four scalings are worked out once for all frames,
        /// and each frame on the way once, however many of the ways it lies on. (Ref structs, as the
        /// frames are: a few numbers on their way, which no save meets; their steps are inlined, as a
        /// call would cost more than the arithmetic it holds.)
        /// </summary>
        private readonly ref struct WaysBack
        {
            private readonly Scaling thereFitted, thereFilled, backFitted, backFilled;
            private readonly float fromPage, toPage;
            private readonly bool fill;

            internal WaysBack(SizeF from, SizeF to, bool fill)
            {
                thereFitted = new Scaling(from, to, false);
                thereFilled = new Scaling(from, to, true);
                backFitted = new Scaling(to, from, false);
                backFilled = new Scaling(to, from, true);
                fromPage = Math.Max(from.Width, from.Height);
                toPage = Math.Max(to.Width, to.Height);
                this.fill = fill;
            }

            /// <summary>Whether the frame is taken to the new size, and where (`scaled`).</summary>
            internal bool Take(Box frame, out Box scaled)
            {
                scaled = (fill ? thereFilled : thereFitted).Of(frame);
                if (!scaled.Finite) return false;
                Box fitted = backFitted.Of(scaled), filled = backFilled.Of(scaled);
                if (!frame.Near(fill ? fitted : filled, frame.Tolerance(fromPage))) return false;
                var near = scaled.Tolerance(toPage);
                return Returns(scaled, near, fitted, false) && Returns(scaled, near, filled, true);
            }

            /// <summary>Whether a frame taken back from the new size (`returned`, the way `filled`
            /// says) is taken there again with either scale type, and the one that undoes the way
            /// back gives the frame it was taken from (`scaled`, within `near`).</summary>
            [MethodImpl(MethodImplOptions.AggressiveInlining)]
            private bool Returns(Box scaled, Box near, Box returned, bool filled)
            {
                if (!returned.Finite) return false;
                Box fitted = thereFitted.Of(returned), filledAgain = thereFilled.Of(returned);
                if (!fitted.Finite || !filledAgain.Finite || !scaled.Near(filled ? fitted : filledAgain, near)) return false;
                var tolerance = returned.Tolerance(fromPage);
                return returned.Near(backFilled.Of(fitted), tolerance) && returned.Near(backFitted.Of(filledAgain), tolerance);
            }
        }

        /// <summary>How frames are scaled from slides of one size into another: by the smaller ratio of
        /// new to old (or the larger, to fill), centred.</summary>
        private readonly ref struct Scaling
        {
            private readonly float factor, dx, dy;

            internal Scaling(SizeF from, SizeF to, bool fill)
            {
                float across = to.Width / from.Width, down = to.Height / from.Height;
                factor = fill ? Math.Max(across, down) : Math.Min(across, down);
                dx = (to.Width - from.Width * factor) / 2;
                dy = (to.Height - from.Height * factor) / 2;
            }

            [MethodImpl(MethodImplOptions.AggressiveInlining)]
            internal Box Of(Box frame) => new Box(frame.X * factor + dx, frame.Y * factor + dy, frame.Width * factor, frame.Height * factor);
        }

        /// <summary>A frame's place and size, on its way to another slide size.</summary>
        private readonly ref struct Box
        {
            internal readonly float X, Y, Width, Height;

            [MethodImpl(MethodImplOptions.AggressiveInlining)]
            internal Box(float x, float y, float width, float height)
            {
                X = x;
                Y = y;
                Width = width;
                Height = height;
            }

            internal bool Finite
            {
                [MethodImpl(MethodImplOptions.AggressiveInlining)]
                get => float.IsFinite(X) && float.IsFinite(Y) && float.IsFinite(Width) && float.IsFinite(Height);
            }

            /// <summary>Whether the frame, scaled to another size and back, comes back (`now`) within a
            /// hundredth of a point of where it lay; or, where it lies far out or on a slide so large
            /// that single precision holds less, within a few steps of it there (the frame's
            /// <see cref="Tolerance"/> on that slide).</summary>
            [MethodImpl(MethodImplOptions.AggressiveInlining)]
            internal bool Near(Box now, Box tolerance) =>
                Math.Abs(now.X - X) <= tolerance.X && Math.Abs(now.Y - Y) <= tolerance.Y &&
                Math.Abs(now.Width - Width) <= tolerance.Width && Math.Abs(now.Height - Height) <= tolerance.Height;

            /// <summary>How far from each of its values the finite frame may come back on a slide whose
            /// larger side is `page` (see <see cref="Near"/>).</summary>
            [MethodImpl(MethodImplOptions.AggressiveInlining)]
            internal Box Tolerance(float page) => new Box(Of(X, page), Of(Y, page), Of(Width, page), Of(Height, page));

            // (Neither the size of a finite value nor a page is NaN: the larger of two is the one not
            // less than the other, and the steps are not NaN either.)
            [MethodImpl(MethodImplOptions.AggressiveInlining)]
            private static float Of(float value, float page)
            {
                float size = Math.Abs(value);
                float steps = 16 * (size > page ? size : page) * (1f / (1 << 24));
                return steps > 0.01f ? steps : 0.01f;
            }
        }
    }
}
