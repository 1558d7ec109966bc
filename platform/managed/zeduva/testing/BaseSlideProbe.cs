using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that hands Python a slide, the way a presentation's `get_slide_by_id`
    /// hands one over.</summary>
    public static unsafe class BaseSlideProbe
    {
        private sealed class PlainSlide : Zelkor.Zeduva.BaseSlide { }

        /// <summary>
        /// Fills the out record with a new slide of the identifier `id`: a BaseSlide, or with `plain`
        /// a slide of a managed type that no wrapper type is registered for, which Python sees through its
        /// interface. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Slide(uint id, int plain, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var slide = plain != 0 ? new PlainSlide() : new Zelkor.Zeduva.BaseSlide();
                slide.SlideId = id;
                slide.Name = "slide";
                return slide;
            }, outArg);
        }
    }
}
