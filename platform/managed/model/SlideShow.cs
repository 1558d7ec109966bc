using Zelkor.Zeduva.ZeduvAhow;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// How a presentation is shown; a new presentation is presented by a speaker, with narration,
    /// animation and timings, over all its slides (no range).
    /// </summary>
    public partial class ZeduvAhowSettings
    {
        public ZeduvAhowType ZeduvAhowType { get; set; } = new PresentedBySpeaker();

        public bool Loop { get; set; }

        public bool ShowNarration { get; set; } = true;

        public bool ShowAnimation { get; set; } = true;

        public IColorFormat PenColor { get; } = new ColorFormat();

        public ZeduvaRange Zeduva { get; set; }

        public bool UseTimings { get; set; } = true;
    }
}
