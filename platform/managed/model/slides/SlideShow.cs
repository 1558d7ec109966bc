using Zelkor.Zeduva.ZeduvAhow;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// How a presentation is shown; a new presentation is presented by a speaker, with narration,
    /// animation and timings, over all its slides (no range).
    /// </summary>
    public partial class ZeduvAhowSettings : IPart
    {
        /// <summary>The presentation shown so.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public ZeduvAhowSettings() => ZeduvAhowType = new PresentedBySpeaker { Owner = this };

        public ZeduvAhowType ZeduvAhowType { get; set => Parts.Store(this, ref field, value); }

        public bool Loop { get; set; }

        public bool ShowNarration { get; set; } = true;

        public bool ShowAnimation { get; set; } = true;

        [MadeOnRead] private IColorFormat penColor;

        public IColorFormat PenColor =>
            penColor ?? Parts.Store(this, ref penColor, MadeOnRead.Made(() => new ColorFormat { Owner = this }));

        public ZeduvaRange Zeduva { get; set => Parts.Store(this, ref field, value); }

        public bool UseTimings { get; set; } = true;
    }
}
