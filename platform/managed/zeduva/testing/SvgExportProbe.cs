using System;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;
using Zelkor.Zeduva.Export;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python the SVG shapes, text spans and formatting controllers
    /// that SVG output works with, and the frame ticks of an animation player.</summary>
    public static unsafe class SvgExportProbe
    {
        /// <summary>
        /// Fills the out record with a new object: 0 an SVG shape, 1 an SVG text span, 2 a
        /// controller of an unregistered type that formats shapes and text (a shape's group is
        /// named "shape-" and the shape's name and selects it on a click, a span is named "span-"
        /// and its portion's text), 3 one that formats shapes only (named "plain-" and the shape's
        /// name), 4 the tick that a player raises at 40 ms into the animation of a presentation's
        /// one slide, 5 a tick with neither a player nor a frame. Returns 0, or -1 with a Python
        /// error pending.
        /// </summary>
        public static int Make(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => which switch
            {
                0 => new SvgShape(),
                1 => new SvgTSpan(),
                2 => new NamingController(),
                3 => new PlainController(),
                4 => Tick(),
                5 => new FrameTickEventArgs(null, null),
                _ => throw new ArgumentOutOfRangeException(nameof(which)),
            }, outArg);
        }

        private static object Tick()
        {
            var generator = new PresentationAnimationsGenerator(new Presentation());
            generator.Run(null);
            var player = new PresentationPlayer(generator, 25);
            FrameTickEventArgs tick = null;
            player.FrameTick += (_, args) => tick = args;
            player.SetTimePosition(40);
            return tick;
        }

        private sealed class PlainController : ISvgShapeFormattingController
        {
            public void FormatShape(ISvgShape svg_shape, IShape shape) => svg_shape.Id = "plain-" + shape.Name;
        }

        private sealed class NamingController : ISvgShapeAndTextFormattingController, Zelkor.Zeduva.IApart
        {
            public void FormatShape(ISvgShape svg_shape, IShape shape)
            {
                svg_shape.Id = "shape-" + shape.Name;
                svg_shape.SetEventHandler(SvgEvent.ON_CLICK, "select('" + shape.Name + "')");
            }

            public void FormatText(ISvgTSpan svg_t_span, IPortion portion, ITextFrame text_frame) =>
                svg_t_span.Id = "span-" + portion.Text;

            public ISvgShapeFormattingController AsISvgShapeFormattingController => this;
        }
    }
}
