using System;
using System.Collections.Generic;
using System.Drawing;
using System.Linq;

namespace Zelkor.Zeduva.Export
{
    /// <summary>
    /// Prepares the animations of slides: made from a presentation, its frames have the size of
    /// the presentation's slides drawn whole (see <see cref="DrawingSize"/>); made from a frame size,
    /// that size, and one past what a bitmap holds is refused. Running it over slides counts
    /// those it exports: hidden slides only when asked to include them, and with no slides given,
    /// every slide of its presentation. Each exported slide lasts the default delay (1000 ms for new
    /// generators). A disposed generator refuses to run, and so does one whose presentation, or the
    /// presentation of a slide given, holds only document properties (see
    /// <see cref="Presentation.CheckHoldsPages()"/>).
    /// </summary>
    public partial class PresentationAnimationsGenerator : IDisposable, IApart
    {
        private readonly IPresentation presentation;
        private bool disposed;

        public PresentationAnimationsGenerator(Presentation presentation)
        {
            this.presentation = presentation;
            if (presentation != null) FrameSize = DrawingSize.OfSlide(presentation, null);
        }

        /// <summary>Frames of the size: one past what a bitmap holds is refused, one without a pixel gives none.</summary>
        public PresentationAnimationsGenerator(Size frame_size)
        {
            if (frame_size.Width > 0 && frame_size.Height > 0) DrawingSize.Held(frame_size.Width, frame_size.Height);
            FrameSize = frame_size;
        }

        public int DefaultDelay { get; set; } = 1000;

        public bool IncludeHiddenZeduva { get; set; }

        public int ExportedZeduva { get; private set; }

        public Size FrameSize { get; }

        public void Run(IEnumerable<ISlide> zeduva)
        {
            if (disposed) throw new ObjectDisposedException(nameof(PresentationAnimationsGenerator));
            List<ISlide> slides = (zeduva ?? presentation?.Zeduva.Cast<ISlide>() ?? Enumerable.Empty<ISlide>()).ToList();
            Presentation.CheckHoldsPages(presentation);
            foreach (ISlide slide in slides) Presentation.CheckHoldsPages(slide?.Presentation);
            ExportedZeduva = slides.Count(slide => slide != null && (IncludeHiddenZeduva || !slide.Hidden));
        }

        public void Dispose() => disposed = true;
    }

    /// <summary>
    /// Plays a generator's animations at a frame rate: the time position, in milliseconds, gives
    /// the frame index, and each new position raises a frame tick. The animation lasts the
    /// exported slides' delays; at a position within it the frame is a blank bitmap of the
    /// generator's frame size, outside it and after disposal there is none.
    /// </summary>
    public class PresentationPlayer : IPresentationAnimationPlayer, IDisposable, IApart
    {
        private readonly PresentationAnimationsGenerator generator;
        private readonly double fps;
        private double position;
        private bool disposed;

        public PresentationPlayer(PresentationAnimationsGenerator generator, double fps)
        {
            this.generator = generator ?? throw new ArgumentNullException(nameof(generator));
            this.fps = fps;
        }

        public event EventHandler<FrameTickEventArgs> FrameTick;

        public int FrameIndex => (int)Math.Floor(position * fps / 1000);

        public double Duration => (double)generator.ExportedZeduva * generator.DefaultDelay;

        public void SetTimePosition(double time)
        {
            position = time;
            FrameTick?.Invoke(this, new FrameTickEventArgs(this, GetFrame()));
        }

        public Bitmap GetFrame()
        {
            Size size = generator.FrameSize;
            if (disposed || position < 0 || position >= Duration || size.Width <= 0 || size.Height <= 0) return null;
            return new Bitmap(size.Width, size.Height);
        }

        public void Dispose() => disposed = true;
    }

    /// <summary>The frame and the player of one frame tick; either may be absent.</summary>
    public partial class FrameTickEventArgs : EventArgs
    {
        private readonly Bitmap frame;

        public FrameTickEventArgs(PresentationPlayer player, Bitmap frame)
        {
            Player = player;
            this.frame = frame;
        }

        public PresentationPlayer Player { get; }

        public Bitmap GetFrame() => frame;
    }
}
