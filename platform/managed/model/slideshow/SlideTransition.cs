namespace Zelkor.Zeduva.ZeduvAhow
{
    /// <summary>The transition settings of one slide. They keep what was set; a new slide advances
    /// on click, with no transition, no value and no sound. Setting another kind gives the
    /// transition a new value of the class that kind takes, with that class's defaults; setting the
    /// kind it already has keeps its value. A slide's copy has a copy of them, value included. They
    /// and their value lie where their slide lies.</summary>
    public partial class ZeduvAhowTransition
    {
        private TransitionType type = TransitionType.NONE;
        private TransitionValueBase value;

        public ZeduvAhowTransition()
        {
            SoundMode = TransitionSoundMode.NOT_DEFINED;
            AdvanceOnClick = true;
        }

        public TransitionType Type
        {
            get => type;
            set
            {
                if (value == type) return;
                type = value;
                Parts.Store(this, ref this.value, ValueFor(value));
                if (this.value != null) this.value.Owner = this;
            }
        }

        public ITransitionValueBase Value => value;

        /// <summary>The options object of a kind: none for no transition, an empty one for the kinds
        /// without options (and for a number that names no kind).</summary>
        internal static TransitionValueBase ValueFor(TransitionType kind)
        {
            switch (kind)
            {
                case TransitionType.NONE:
                    return null;
                case TransitionType.STRIPS:
                    return new CornerDirectionTransition();
                case TransitionType.COVER:
                case TransitionType.PULL:
                    return new EightDirectionTransition();
                case TransitionType.FLYTHROUGH:
                    return new FlyThroughTransition();
                case TransitionType.GLITTER:
                    return new GlitterTransition();
                case TransitionType.ZOOM:
                case TransitionType.WARP:
                    return new InOutTransition();
                case TransitionType.SWITCH:
                case TransitionType.FLIP:
                case TransitionType.FERRIS:
                case TransitionType.GALLERY:
                case TransitionType.CONVEYOR:
                case TransitionType.FALL_OVER:
                case TransitionType.DRAPE:
                case TransitionType.WIND:
                case TransitionType.PEEL_OFF:
                case TransitionType.PAGE_CURL_DOUBLE:
                case TransitionType.PAGE_CURL_SINGLE:
                case TransitionType.AIRPLANE:
                case TransitionType.ORIGAMI:
                    return new LeftRightDirectionTransition();
                case TransitionType.MORPH:
                    return new MorphTransition();
                case TransitionType.CUT:
                case TransitionType.FADE:
                    return new OptionalBlackTransition();
                case TransitionType.BLINDS:
                case TransitionType.CHECKER:
                case TransitionType.COMB:
                case TransitionType.RANDOM_BAR:
                case TransitionType.DOORS:
                case TransitionType.WINDOW:
                    return new OrientationTransition();
                case TransitionType.REVEAL:
                    return new RevealTransition();
                case TransitionType.RIPPLE:
                    return new RippleTransition();
                case TransitionType.SHRED:
                    return new ShredTransition();
                case TransitionType.PUSH:
                case TransitionType.WIPE:
                case TransitionType.VORTEX:
                case TransitionType.ROTATE:
                case TransitionType.ORBIT:
                case TransitionType.CUBE:
                case TransitionType.BOX:
                case TransitionType.PAN:
                    return new SideDirectionTransition();
                case TransitionType.SPLIT:
                    return new SplitTransition();
                case TransitionType.WHEEL:
                case TransitionType.WHEEL_REVERSE:
                    return new WheelTransition { Spokes = 1 };
                default:
                    return new EmptyTransition();
            }
        }
    }
}
